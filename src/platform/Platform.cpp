// The error guard around every handler, and the error box text.
#include "platform/Platform.h"

#include "core/Errors.h"
#include "platform/Cp932.h"

namespace tintor {

QString ErrorBoxText(const std::exception& error) {
    QString message;
    QByteArray raw;
    if (const auto* convert = dynamic_cast<const EConvertError*>(&error)) {
        // The offending text is code page 932 bytes: decode it for the message. The error keeps
        // only the start of a long text, and the box quotes the same start.
        QString text = FromCp932(convert->Text());
        if (convert->Truncated()) text += QString::fromUtf8(EConvertError::Ellipsis);
        message = QString::fromStdString(EConvertError::MessageFor(text.toUtf8().toStdString()));
        // The sort test looks at the message's own last byte, which never depends on the text.
        raw = QByteArray::fromStdString(EConvertError::MessageFor(std::string()));
    } else {
        message = QString::fromUtf8(error.what());
        raw = QByteArray(error.what());
    }
    // A message whose last byte sorts after "." gets one appended.
    if (!raw.isEmpty() && static_cast<unsigned char>(raw.back()) > '.') message += '.';
    return message;
}

void Guarded(Dialogs& dialogs, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        dialogs.ShowError(ErrorBoxText(error));
    }
}

} // namespace tintor
