// The floors of the start-up benchmark. Plain: the least a Qt Widgets program must do to show a
// frameless 197 x 111 window; TINTOR's start-up is measured against this. With --text the
// window also holds one label and one text box in the Japanese font, which shows what drawing
// any text costs on its own (font configuration and font loading). With --fonts it draws its
// texts in the four fonts TINTOR's main window is designed with (12 px, the 13 px title, the
// bold 12 px close button and the text box's 9 px), which shows what those fonts cost.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cstring>

namespace {
QFont Japanese(int pixels, bool bold = false) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    const bool withFonts = argc > 1 && std::strcmp(argv[1], "--fonts") == 0;
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(withFonts  ? QStringLiteral("floorfonts")
                          : withText ? QStringLiteral("floortext")
                                     : QStringLiteral("floor"));
    window.resize(197, 111);
    if (withText || withFonts) {
        window.setFont(Japanese(12));
        auto* label = new QLabel(QStringLiteral("TINTOR 色"), &window);
        label->move(52, 5);
        auto* edit = new QLineEdit(&window);
        edit->setGeometry(40, 50, 73, 17);
        if (withFonts) {
            label->setFont(Japanese(13));
            edit->setFont(Japanese(9));
            edit->setText(QStringLiteral("#FF8000"));
            auto* plain = new QLabel(QStringLiteral("SHOW"), &window);
            plain->move(140, 30);
            auto* bold = new QLabel(QStringLiteral("×"), &window);
            bold->setFont(Japanese(12, true));
            bold->move(180, 5);
        }
    }
    window.show();
    return app.exec();
}
