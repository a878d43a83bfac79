// The saved colours window's controls as tests reach them: found by their designed object
// names, so the window keeps its controls to itself. Needs nothing of the main window, so the
// saved colours window's tests build without it.
#pragma once

#include "colorsave/ColorSaveUnit.h"

#include <QAction>
#include <QObject>
#include <stdexcept>
#include <string>

namespace tintor {

namespace test {
// The one child of that type and name; a missing control fails the test loudly.
template <typename T> T* FindControl(const QObject& form, const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::logic_error(std::string("no control named ") + name);
    return found;
}

// The base of a window's control set: finds its controls by designed name, and control `number`
// of a family by stem ("RB", 9 finds "RB9").
class ControlFinder {
protected:
    explicit ControlFinder(const QObject& form) : form_(form) {}
    template <typename T> T* Find(const char* name) const { return FindControl<T>(form_, name); }
    template <typename T> T* Find(const char* stem, int number) const {
        return Find<T>((stem + std::to_string(number)).c_str());
    }

private:
    const QObject& form_;
};
} // namespace test

// The saved colours window's controls under their member names; the slot families (slot n,
// 1..12) and the group families (group g, 1..3) by number.
struct ColorSaveControls : test::ControlFinder {
    explicit ColorSaveControls(const TColorSaveForm& form) : ControlFinder(form) {}

    ColorPanel* Swatch(int n) const { return Find<ColorPanel>("Panel", n); }
    ColorPanel* ColorName(int n) const { return Find<ColorPanel>("ColorName", n); }
    QRadioButton* RB(int n) const { return Find<QRadioButton>("RB", n); }
    QPushButton* Def(int n) const { return Find<QPushButton>("Def", n); }
    QWidget* GroupSheet(int g) const { return Find<QWidget>("GroupSheet", g); }
    ByteLineEdit* NameEdit(int g) const { return Find<ByteLineEdit>("NameEdit", g); }
    FlatButton* Save(int g) const { return Find<FlatButton>("Save", g); }
    FlatButton* Set(int g) const { return Find<FlatButton>("Set", g); }
    FlatButton* Copy(int g) const { return Find<FlatButton>("Copy", g); }
    QPushButton* ButtonSetting(int g) const { return Find<QPushButton>("ButtonSetting", g); }

    QTabWidget* PageControl1 = Find<QTabWidget>("PageControl1");
    QWidget* GroupSheet1 = Find<QWidget>("GroupSheet1");
    QWidget* GroupSheet2 = Find<QWidget>("GroupSheet2");
    QWidget* GroupSheet3 = Find<QWidget>("GroupSheet3");
    QWidget* TabSheet3 = Find<QWidget>("TabSheet3");
    QWidget* TabSheet1 = Find<QWidget>("TabSheet1");
    FlatButton* Save1 = Find<FlatButton>("Save1");
    FlatButton* Save2 = Find<FlatButton>("Save2");
    FlatButton* Save3 = Find<FlatButton>("Save3");
    FlatButton* Set1 = Find<FlatButton>("Set1");
    FlatButton* Set2 = Find<FlatButton>("Set2");
    FlatButton* Set3 = Find<FlatButton>("Set3");
    FlatButton* Copy1 = Find<FlatButton>("Copy1");
    FlatButton* Copy2 = Find<FlatButton>("Copy2");
    FlatButton* Copy3 = Find<FlatButton>("Copy3");
    QGroupBox* GroupBox1 = Find<QGroupBox>("GroupBox1");
    QGroupBox* GroupBox3 = Find<QGroupBox>("GroupBox3");
    QGroupBox* GroupBox4 = Find<QGroupBox>("GroupBox4");
    QGroupBox* GroupBox7 = Find<QGroupBox>("GroupBox7");
    QComboBox* cb_html = Find<QComboBox>("cb_html");
    QPushButton* Buttonhtml = Find<QPushButton>("Buttonhtml");
    QMenu* PMhint = Find<QMenu>("PMhint");
    QAction* N1 = Find<QAction>("N1");
    QGroupBox* GroupBox2 = Find<QGroupBox>("GroupBox2");
    ByteLineEdit* NameEdit1 = Find<ByteLineEdit>("NameEdit1");
    ByteLineEdit* NameEdit2 = Find<ByteLineEdit>("NameEdit2");
    ByteLineEdit* NameEdit3 = Find<ByteLineEdit>("NameEdit3");
    QPushButton* ButtonSetting1 = Find<QPushButton>("ButtonSetting1");
    QPushButton* ButtonSetting2 = Find<QPushButton>("ButtonSetting2");
    QPushButton* ButtonSetting3 = Find<QPushButton>("ButtonSetting3");
    QGroupBox* GroupBox5 = Find<QGroupBox>("GroupBox5");
    QPushButton* ButtonDefault4 = Find<QPushButton>("ButtonDefault4");
    QGroupBox* GroupBox6 = Find<QGroupBox>("GroupBox6");
    FlatButton* FStyle1 = Find<FlatButton>("FStyle1");
    FlatButton* FStyle2 = Find<FlatButton>("FStyle2");
    QLineEdit* SecretEdit = Find<QLineEdit>("SecretEdit");
    QLabel* StatusBar = Find<QLabel>("StatusBar");
};

inline ColorSaveControls Ui(const TColorSaveForm& form) {
    return ColorSaveControls(form);
}

} // namespace tintor
