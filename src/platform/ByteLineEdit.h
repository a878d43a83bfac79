// A one-line text box limited to a number of code page 932 bytes.
#pragma once

#include <QLineEdit>
#include <string>

namespace tintor {

// A one-line text box that holds at most maxBytes bytes of code page 932 text, for typing,
// pasting, dropping and input methods alike, and on one line: a pasted or dropped text ends at
// its first line break. A cut never splits a character; characters code page 932 cannot hold
// and control characters (below 0x20, and 0x7F) are refused.
class ByteLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ByteLineEdit(QWidget* parent = nullptr, int maxBytes = 14);
    // The text as code page 932 bytes, and setting it from bytes.
    std::string Bytes() const;
    void SetBytes(const std::string& bytes);
    // Hide and show again at once: redraws the box; it ends without keyboard focus.
    void Redraw();
    // Whether entering the box with the keyboard selects its whole text (Qt's default).
    void SetAutoSelect(bool on) { autoSelect_ = on; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool autoSelect_ = true;
};

} // namespace tintor
