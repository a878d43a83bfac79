// The byte-limited text box: the validator that keeps it within its bytes and on one line.
#include "platform/ByteLineEdit.h"

#include "platform/Cp932.h"

#include <QFocusEvent>
#include <QValidator>
#include <algorithm>

namespace tintor {

namespace {
qsizetype FirstLineBreak(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\r' || text[i] == u'\n') return i;
    return -1;
}

// Control characters (below 0x20, and 0x7F): a NUL or a line break in a text that is stored as
// a line of a settings or exchange file would cut or shift the lines after it.
bool IsControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}
bool HasControl(const QString& text) {
    return std::any_of(text.begin(), text.end(), IsControl);
}

// Keeps the box within its byte limit and on one line: of what an edit inserts, only the part
// before a line break and within the limit stays, cut between characters; characters code page
// 932 cannot hold are dropped.
class ByteLimitValidator : public QValidator {
public:
    ByteLimitValidator(ByteLineEdit* edit, int maxBytes)
        : QValidator(edit), maxBytes_(static_cast<std::size_t>(maxBytes)) {
        QObject::connect(edit, &QLineEdit::textChanged, this,
                         [this](const QString& text) { accepted_ = text; });
    }

    State validate(QString& input, int& pos) const override {
        if (bypass) return Acceptable;
        if (!HasControl(input) && IsCp932Encodable(input) && Cp932Length(input) <= maxBytes_)
            return Acceptable;
        const QString& old = accepted_;
        qsizetype prefix = 0;
        while (prefix < old.size() && prefix < input.size() && old[prefix] == input[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < old.size() - prefix && suffix < input.size() - prefix &&
               old[old.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        const QString head = input.left(prefix);
        const QString tail = input.right(suffix);
        QString inserted = input.mid(prefix, input.size() - prefix - suffix);
        // A one-line box takes a pasted or dropped text up to its first line break.
        if (const qsizetype brk = FirstLineBreak(inserted); brk >= 0) inserted.truncate(brk);
        // Drop control characters and characters that have no code page 932 form.
        QString encodable;
        for (qsizetype i = 0; i < inserted.size();) {
            const qsizetype len = inserted[i].isHighSurrogate() && i + 1 < inserted.size() ? 2 : 1;
            const QString piece = inserted.mid(i, len);
            if (!IsControl(piece[0]) && IsCp932Encodable(piece)) encodable += piece;
            i += len;
        }
        const std::size_t kept = Cp932Length(head) + Cp932Length(tail);
        const std::size_t room = kept >= maxBytes_ ? 0 : maxBytes_ - kept;
        const QString fitted = TruncateToCp932Bytes(encodable, room);
        QString result = head + fitted + tail;
        // A text set longer than the limit by the program may still be shortened.
        const std::size_t length = Cp932Length(result);
        if (length > maxBytes_ && length >= Cp932Length(old)) return Invalid;
        input = result;
        pos = static_cast<int>(head.size() + fitted.size());
        return Acceptable;
    }

    bool bypass = false;

private:
    std::size_t maxBytes_;
    QString accepted_;
};
} // namespace

ByteLineEdit::ByteLineEdit(QWidget* parent, int maxBytes) : QLineEdit(parent) {
    setValidator(new ByteLimitValidator(this, maxBytes));
}

std::string ByteLineEdit::Bytes() const {
    return ToCp932(text());
}

void ByteLineEdit::SetBytes(const std::string& bytes) {
    auto* limiter = static_cast<ByteLimitValidator*>(const_cast<QValidator*>(validator()));
    limiter->bypass = true;
    setText(FromCp932(bytes));
    limiter->bypass = false;
}

void ByteLineEdit::focusInEvent(QFocusEvent* event) {
    // Qt selects the whole text when the box is entered with the keyboard; a box without
    // select-all on entry keeps its text unselected, as a click into it does.
    const Qt::FocusReason reason = event->reason();
    if (!autoSelect_ && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::ShortcutFocusReason)) {
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        return;
    }
    QLineEdit::focusInEvent(event);
}

void ByteLineEdit::Redraw() {
    hide();
    show();
    if (hasFocus()) clearFocus();
}

} // namespace tintor
