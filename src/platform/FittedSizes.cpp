// FontFit.tri: a first line naming the format, then one line per fitted size,
// "key<TAB>pixel size<TAB>font identity<TAB>text<TAB>text...", written whole and atomically.
#include "platform/FittedSizes.h"

#include "settings/TextFile.h"

#include <QCoreApplication>
#include <QTimer>
#include <charconv>
#include <exception>
#include <map>
#include <string_view>
#include <vector>

namespace tintor {

namespace {

constexpr std::string_view FormatLine = "TINTOR fitted font sizes 2";
// A few controls fit their fonts; a file far larger than they need is damage and is not read.
constexpr std::size_t MaxBytes = 64 * 1024;
constexpr std::size_t MaxEntries = 64;

struct Store {
    std::string path;
    bool loaded = false;
    bool changed = false;
    bool saveQueued = false;
    std::map<std::string, FittedSize, std::less<>> sizes;
};

Store& TheStore() {
    static Store store;
    return store;
}

// A line's parts, or nothing when it is not "key<TAB>size<TAB>identity<TAB>texts" with a size
// of 1 to 999 and at least one text.
std::optional<std::pair<std::string, FittedSize>> ReadLine(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (fields.size() < 4 || fields[0].empty()) return std::nullopt;
    const std::string_view number = fields[1];
    int size = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
    if (error != std::errc() || end != number.data() + number.size() || size < 1 || size > 999)
        return std::nullopt;
    FittedSize fitted{size, std::string(fields[2]), {}};
    for (std::size_t i = 3; i < fields.size(); ++i)
        fitted.texts.emplace_back(fields[i]);
    return std::pair{std::string(fields[0]), std::move(fitted)};
}

void Load(Store& store) {
    store.loaded = true;
    if (store.path.empty()) return;
    std::optional<std::string> bytes;
    try {
        bytes = LoadFileBytes(store.path, MaxBytes);
    } catch (const std::exception&) {
        return; // no file yet, or one that cannot be read: everything is measured
    }
    if (!bytes) return;
    std::string_view rest = *bytes;
    bool first = true;
    while (!rest.empty() && store.sizes.size() < MaxEntries) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (first) {
            if (line != FormatLine) return; // another format: measured again, then replaced
            first = false;
            continue;
        }
        if (auto entry = ReadLine(line)) store.sizes.insert_or_assign(entry->first, entry->second);
    }
}

// Keys and identities are kept to one field of one line.
std::string OneField(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n' || c == '\0') c = ' ';
    return text;
}

} // namespace

void SetFittedSizesFile(const std::string& path) {
    Store& store = TheStore();
    store = Store{};
    store.path = path;
}

std::string FittedSizesPathFor(const std::string& settingsPath) {
    const std::size_t slash = settingsPath.rfind('/');
    return (slash == std::string::npos ? std::string() : settingsPath.substr(0, slash + 1)) +
           "FontFit.tri";
}

std::optional<FittedSize> RememberedSize(const std::string& key) {
    Store& store = TheStore();
    if (store.path.empty()) return std::nullopt;
    if (!store.loaded) Load(store);
    const auto found = store.sizes.find(OneField(key));
    if (found == store.sizes.end()) return std::nullopt;
    return found->second;
}

void RememberSize(const std::string& key, const FittedSize& size) {
    Store& store = TheStore();
    if (store.path.empty()) return;
    if (!store.loaded) Load(store);
    if (store.sizes.size() >= MaxEntries && !store.sizes.contains(OneField(key)))
        store.sizes.erase(store.sizes.begin());
    FittedSize kept{size.pixelSize, OneField(size.fontIdentity), {}};
    for (const std::string& text : size.texts)
        kept.texts.push_back(OneField(text));
    store.sizes.insert_or_assign(OneField(key), std::move(kept));
    store.changed = true;
    if (store.saveQueued || QCoreApplication::instance() == nullptr) return;
    store.saveQueued = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { SaveFittedSizes(); });
}

bool SaveFittedSizes() {
    Store& store = TheStore();
    store.saveQueued = false;
    if (store.path.empty() || !store.changed) return true;
    std::vector<std::string> lines{std::string(FormatLine)};
    for (const auto& [key, size] : store.sizes) {
        std::string line = key + '\t' + std::to_string(size.pixelSize) + '\t' + size.fontIdentity;
        for (const std::string& text : size.texts)
            line += '\t' + text;
        lines.push_back(std::move(line));
    }
    try {
        SaveTextLines(store.path, lines);
    } catch (const std::exception&) {
        return false; // kept for the next change; the sizes are measured again next start
    }
    store.changed = false;
    return true;
}

} // namespace tintor
