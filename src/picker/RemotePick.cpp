// The pick answer line, written by the window and read by tintor --pick.
#include "picker/RemotePick.h"

#include "platform/InstanceRequests.h"
#include "platform/SingleInstance.h"

#include <QList>

namespace tintor {

QByteArray PickAnswer(const PickOutcome& outcome) {
    switch (outcome.kind) {
    case PickOutcome::Picked: {
        QByteArray line = "picked";
        // Each colour is written as eight hex digits, zero-padded: 0xFF8000 becomes "00ff8000",
        // the width ReadPickAnswer checks for.
        for (const TColor color : outcome.picks)
            line +=
                ' ' + QByteArray::number(static_cast<quint32>(color), 16).rightJustified(8, '0');
        return line;
    }
    case PickOutcome::Cancelled:
        return "cancelled";
    case PickOutcome::Unavailable:
        break;
    }
    // Unavailable ends here. Percent-encoding turns the spaces and the CR LF in the message into
    // escapes, so the answer stays one line.
    return "unavailable " + outcome.message.toUtf8().toPercentEncoding();
}

std::optional<PickOutcome> ReadPickAnswer(const QByteArray& line) {
    if (line == "cancelled") return PickOutcome{PickOutcome::Cancelled, 0, {}, {}};
    if (line.startsWith("unavailable ")) {
        // 12 is the length of "unavailable ", so only the encoded message is decoded.
        const QByteArray message = QByteArray::fromPercentEncoding(line.mid(12));
        return PickOutcome{PickOutcome::Unavailable, 0, {}, QString::fromUtf8(message)};
    }
    const QList<QByteArray> words = line.split(' ');
    // A bare "picked" with no colour is refused, so picks holds at least one colour when back() is
    // read below.
    if (words.size() < 2 || words.front() != "picked") return std::nullopt;
    PickOutcome outcome{PickOutcome::Picked, 0, {}, {}};
    for (qsizetype i = 1; i < words.size(); ++i) {
        bool ok = false;
        const uint value = words[i].toUInt(&ok, 16);
        // toUInt alone would take shorter words such as "ff"; the length check keeps only
        // PickAnswer's padded form.
        if (!ok || words[i].size() != 8) return std::nullopt;
        outcome.picks.push_back(static_cast<TColor>(value));
    }
    outcome.color = outcome.picks.back();
    return outcome;
}

std::optional<PickOutcome> PickInRunningWindow(const QString& settingsPath) {
    const std::optional<QByteArray> answer =
        AskRunningCopy(SingleInstance(settingsPath).SocketPath(), PickRequest);
    if (!answer) return std::nullopt;
    // An answer line that matches none of the forms also gives nothing here.
    return ReadPickAnswer(*answer);
}

} // namespace tintor
