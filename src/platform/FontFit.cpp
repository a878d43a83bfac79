// The designed font, and measuring texts in the installed font to choose the size a control shows
// them whole at.
#include "platform/FontFit.h"

#include "platform/FittedSizes.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFrame>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tintor {

QFont DesignFont(int pixelHeight, bool bold) {
    // Ask for the designed font only where it is installed: a family that is missing costs a
    // fallback search through every font at each use.
    static const QStringList families = [] {
        const QString designed = QStringLiteral("ＭＳ Ｐゴシック");
        if (QFontDatabase::hasFamily(designed))
            return QStringList{designed, QStringLiteral("IPAPGothic")};
        return QStringList{QStringLiteral("IPAPGothic")};
    }();
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

namespace {
// The character of the set that is widest in the font.
QChar Widest(const QFontMetricsF& metrics, QStringView set) {
    QChar widest = set.front();
    qreal widestAdvance = metrics.horizontalAdvance(widest);
    for (QChar c : set)
        if (const qreal advance = metrics.horizontalAdvance(c); advance > widestAdvance) {
            widest = c;
            widestAdvance = advance;
        }
    return widest;
}
} // namespace

QStringList WidestColourTexts(const QFont& font) {
    const QFontMetricsF metrics(font);
    const QString hex(6, Widest(metrics, u"0123456789ABCDEF"));
    // The widest of the three-digit numbers 000 to 255 of the RGB notation, by the advances of
    // its digits (digits are not kerned against each other); the first of equals.
    std::array<qreal, 10> digit{};
    for (int d = 0; d < 10; ++d)
        digit[d] = metrics.horizontalAdvance(QChar(u'0' + d));
    int widest = 0;
    qreal widestAdvance = -1;
    for (int v = 0; v <= 255; ++v) {
        const qreal advance = digit[v / 100] + digit[v / 10 % 10] + digit[v % 10];
        if (advance > widestAdvance) {
            widest = v;
            widestAdvance = advance;
        }
    }
    const QString group = QStringLiteral("%1").arg(widest, 3, 10, QChar('0'));
    // Kanji, kana, full-width Latin and symbols: seven of the widest stand for any seven.
    const QChar wide = Widest(metrics, u"漢字色あアＷＭ＠■");
    return {QStringLiteral("#") + hex,    group + ',' + group + ',' + group,
            QStringLiteral("$00") + hex,  QStringLiteral("&H") + hex + '&',
            QStringLiteral("0x00") + hex, QString(7, wide)};
}

const QList<qreal>& ScaleFactors() {
    static const QList<qreal> factors = {1.0, 1.25, 1.5, 1.75, 2.0};
    return factors;
}

bool TextsFit(const QFont& font, const QStringList& texts, qreal width, qreal scale) {
    // On a scaled screen the glyphs are drawn at the scaled size, whose rounding and hinting may
    // make a text a little wider than the unscaled one: measure at the next whole pixel size up.
    QFont scaled = font;
    scaled.setPixelSize(static_cast<int>(std::ceil(font.pixelSize() * scale - 0.001)));
    const QFontMetricsF metrics(scaled);
    for (const QString& text : texts) {
        const QRectF ink = metrics.boundingRect(text);
        const qreal left = std::min<qreal>(0, ink.left());
        const qreal right = std::max(metrics.horizontalAdvance(text), ink.right());
        if ((right - left) / scale > width) return false;
    }
    return true;
}

namespace {

// The largest size from the designed one down whose texts fit at every scale factor.
QFont MeasuredFit(const QFont& designed, qreal width, const TextsForFont& textsFor, int minimum) {
    QFont font = designed;
    for (int size = designed.pixelSize(); size > minimum; --size) {
        font.setPixelSize(size);
        const QStringList texts = textsFor(font);
        bool fits = true;
        for (qreal scale : ScaleFactors())
            if (!TextsFit(font, texts, width, scale)) {
                fits = false;
                break;
            }
        if (fits) return font;
    }
    font.setPixelSize(minimum);
    return font;
}

// What a fitted size was asked for: the texts, the designed font, the room and the program's
// toolkit, whose text layout the measure depends on.
std::string FitKey(const QFont& designed, qreal width, std::string_view textsName, int minimum) {
    char room[32];
    std::snprintf(room, sizeof room, "%.3f", width);
    QString scales;
    for (qreal scale : ScaleFactors())
        scales += QString::number(scale) + ' ';
    return std::string(textsName) + '|' + designed.families().join(',').toStdString() + '|' +
           std::to_string(designed.pixelSize()) + (designed.bold() ? "b|" : "|") + room + '|' +
           std::to_string(minimum) + '|' + scales.toStdString() + '|' + qVersion();
}

// What identifies the font a size was measured in: the family and style it resolves to, the
// revision and checksum of its font file, and the texts' advances at the size (a change of
// hinting or of the font shows there).
std::string FontIdentity(const QFont& font, const QStringList& texts) {
    const QFontInfo info(font);
    std::string identity = info.family().toStdString() + '/' + info.styleName().toStdString();
    const QByteArray head = QRawFont::fromFont(font).fontTable("head");
    char numbers[64];
    if (head.size() >= 12) {
        // fontRevision and checkSumAdjustment, big-endian at offsets 4 and 8.
        const auto word = [&head](int at) {
            std::uint32_t value = 0;
            for (int i = 0; i < 4; ++i)
                value = value << 8 | static_cast<std::uint8_t>(head[at + i]);
            return value;
        };
        std::snprintf(numbers, sizeof numbers, "/%08x%08x", word(4), word(8));
        identity += numbers;
    }
    const QFontMetricsF metrics(font);
    for (const QString& text : texts) {
        std::snprintf(numbers, sizeof numbers, "/%.3f",
                      static_cast<double>(metrics.horizontalAdvance(text)));
        identity += numbers;
    }
    return identity;
}

// A name for a fixed list of texts: a hash of its characters that stays the same across runs.
std::string ListName(const QStringList& texts) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const QString& text : texts) {
        for (QChar c : text)
            hash = (hash ^ c.unicode()) * 1099511628211ULL;
        hash = (hash ^ 0xFFFFu) * 1099511628211ULL;
    }
    char name[32];
    std::snprintf(name, sizeof name, "texts %016llx", static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

QFont FittedFont(const QFont& designed, qreal width, std::string_view textsName,
                 const TextsForFont& textsFor, int minimum) {
    const std::string key = FitKey(designed, width, textsName, minimum);
    // A kept size is taken when the texts it was measured with still measure the same in the
    // same font; they are not chosen again, which would measure every candidate character.
    if (const std::optional<FittedSize> kept = RememberedSize(key);
        kept && kept->pixelSize >= minimum && kept->pixelSize <= designed.pixelSize() &&
        !kept->texts.empty()) {
        QFont font = designed;
        font.setPixelSize(kept->pixelSize);
        QStringList texts;
        for (const std::string& text : kept->texts)
            texts << QString::fromStdString(text);
        if (FontIdentity(font, texts) == kept->fontIdentity) return font;
    }
    const QFont font = MeasuredFit(designed, width, textsFor, minimum);
    const QStringList texts = textsFor(font);
    FittedSize fitted{font.pixelSize(), FontIdentity(font, texts), {}};
    for (const QString& text : texts)
        fitted.texts.push_back(text.toStdString());
    RememberSize(key, fitted);
    return font;
}

QFont FittedFont(const QFont& designed, qreal width, const QStringList& texts, int minimum) {
    return FittedFont(
        designed, width, ListName(texts), [&texts](const QFont&) { return texts; }, minimum);
}

int LineEditTextWidth(const QLineEdit* edit) {
    // Qt keeps two pixels free on either side of the text and scrolls a text whose width and
    // one pixel for the cursor exceed what is left.
    constexpr int QtHorizontalMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * QtHorizontalMargin - 1;
}

} // namespace tintor
