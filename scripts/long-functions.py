#!/usr/bin/env python3
"""Lists the functions in C++ sources whose body is longer than a limit.

Usage: long-functions.py [--max N] FILE_OR_DIR...   (default 80 lines)
Prints "file:line: name (N lines)" for each and exits 1 when it found any.
A brace counter, not a parser: comments and literals are blanked first, then a
block counts as a function when the text before its "{" ends like a parameter
list (or a constructor's initialiser list). Blocks nested in a function belong
to it; namespaces, classes and initialisers are looked through.
"""
import os
import re
import sys

FUNC_END = re.compile(
    r"\)\s*(?:const|override|final|noexcept|mutable|&&|&|\s)*(?:->\s*[\w:<>,\s*&]+)?$")
CONTROL = re.compile(r"^(?:if|for|while|switch|catch|else|do|return)\b")


def blank(text):
    """Replaces comments and string/char literals by spaces, keeping newlines."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i)); i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j])); i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i-1].isalnum() or text[i-1] == '_')) \
                or (c in "uUL8" and re.match(r'(?:u8|u|U|L)R"', text[i:i+4]) and not text[i-1].isalnum()):
            k = text.find('R"', i)
            m = re.match(r'R"([^(\s]*)\(', text[k:])
            if not m:
                out.append(c); i += 1; continue
            end = text.find(")" + m.group(1) + '"', k)
            end = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + re.sub(r"[^\n]", " ", text[i:end])[2:]); i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i-1].isalnum() and i + 1 < n and text[i+1].isalnum():
                out.append(" "); i += 1; continue  # digit separator 1'000
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + c); i = j + 1
        else:
            out.append(c); i += 1
    return "".join(out)


def functions(text):
    """Yields (start line, header, body line count) for each function."""
    text = blank(text)
    header = []
    stack = []  # kinds of the open blocks: "scope", "func", "other"
    line = 1
    func_start = None
    for c in text:
        if c == "\n":
            line += 1
        in_func = "func" in stack
        if c == "{":
            if in_func or "other" in stack:
                stack.append("other" if not in_func else "inner")
                continue
            head = " ".join("".join(header).split())
            if re.search(r"\b(?:namespace|class|struct|union|enum)\b", head) and "(" not in head \
                    or head.startswith('extern ""'):
                stack.append("scope"); header = []
            elif not CONTROL.match(head) and (FUNC_END.search(head) or
                                              (") :" in head and head.endswith(("}", ")")))):
                stack.append("func"); func_start = (line, head); header = []
            else:
                stack.append("other")
            continue
        if c == "}":
            if not stack:
                continue
            kind = stack.pop()
            if kind == "func":
                yield func_start[0], func_start[1], line - func_start[0] + 1
                header = []
            elif kind == "other" and "func" not in stack and "other" not in stack:
                header.append("{}")  # a brace initialiser inside a header
            elif kind == "scope":
                header = []
            continue
        if in_func or "other" in stack:
            continue
        if c == ";":
            header = []
        else:
            header.append(c)


def main(argv):
    limit = 80
    if len(argv) > 1 and argv[0] == "--max":
        limit = int(argv[1]); argv = argv[2:]
    files = []
    for arg in argv:
        if os.path.isdir(arg):
            for root, _, names in os.walk(arg):
                files += [os.path.join(root, f) for f in names if f.endswith((".cpp", ".h"))]
        else:
            files.append(arg)
    found = 0
    for path in sorted(files):
        with open(path, encoding="utf-8", errors="replace") as f:
            for start, head, count in functions(f.read()):
                if count > limit:
                    name = re.sub(r"\s*\(.*", "", head).split()[-1] if head else "?"
                    print(f"{path}:{start}: {name} ({count} lines)")
                    found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
