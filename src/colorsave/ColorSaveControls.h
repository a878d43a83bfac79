// The saved colours window's controls, declared once. The window keeps them as a private base,
// its design table (ColorSaveDesign.cpp) builds and stores every one, and tests fill the same
// struct from a built window by walking that table (ForEachColorSaveControl).
#pragma once

#include "platform/Widgets.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>

namespace tintor {

struct ColorSaveControls {
    QTabWidget* PageControl1 = nullptr;
    QWidget* GroupSheet1 = nullptr;
    QWidget* GroupSheet2 = nullptr;
    QWidget* GroupSheet3 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet1 = nullptr;
    FlatButton* Save1 = nullptr;
    FlatButton* Save2 = nullptr;
    FlatButton* Save3 = nullptr;
    FlatButton* Set1 = nullptr;
    FlatButton* Set2 = nullptr;
    FlatButton* Set3 = nullptr;
    FlatButton* Copy1 = nullptr;
    FlatButton* Copy2 = nullptr;
    FlatButton* Copy3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QComboBox* cb_html = nullptr;
    QPushButton* Buttonhtml = nullptr;
    QMenu* PMhint = nullptr;
    QAction* N1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    ByteLineEdit* NameEdit1 = nullptr;
    ByteLineEdit* NameEdit2 = nullptr;
    ByteLineEdit* NameEdit3 = nullptr;
    QPushButton* ButtonSetting1 = nullptr;
    QPushButton* ButtonSetting2 = nullptr;
    QPushButton* ButtonSetting3 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QPushButton* ButtonDefault4 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    FlatButton* FStyle1 = nullptr;
    FlatButton* FStyle2 = nullptr;
    QLineEdit* SecretEdit = nullptr;
    QLabel* StatusBar = nullptr;

    // The four controls of each slot line, slot n at [n - 1].
    std::array<QRadioButton*, 12> RBs{};
    std::array<ColorPanel*, 12> Swatches{};
    std::array<ColorPanel*, 12> SlotNames{};
    std::array<QPushButton*, 12> Defs{};

    // Slot n (1..12) and group g (1..3) controls; nullptr outside the range.
    QRadioButton* RB(int n) const { return Nth(RBs, n); }
    ColorPanel* Swatch(int n) const { return Nth(Swatches, n); }
    ColorPanel* ColorNameOf(int n) const { return Nth(SlotNames, n); }
    QPushButton* Def(int n) const { return Nth(Defs, n); }
    QWidget* GroupSheet(int g) const {
        return Nth(std::array{GroupSheet1, GroupSheet2, GroupSheet3}, g);
    }
    ByteLineEdit* NameEdit(int g) const {
        return Nth(std::array{NameEdit1, NameEdit2, NameEdit3}, g);
    }
    FlatButton* Save(int g) const { return Nth(std::array{Save1, Save2, Save3}, g); }
    FlatButton* Set(int g) const { return Nth(std::array{Set1, Set2, Set3}, g); }
    FlatButton* Copy(int g) const { return Nth(std::array{Copy1, Copy2, Copy3}, g); }
    QPushButton* ButtonSetting(int g) const {
        return Nth(std::array{ButtonSetting1, ButtonSetting2, ButtonSetting3}, g);
    }

private:
    template <typename T, std::size_t N> static T* Nth(const std::array<T*, N>& items, int n) {
        return n >= 1 && n <= static_cast<int>(N) ? items[n - 1] : nullptr;
    }
};

// One control of the window as its design table holds it: its designed name ("" for a caption no
// code reaches) and where the struct keeps it. `keep` stores the control when it has the member's
// type and tells whether it had; the slot number picks the element of a slot family.
struct ColorSaveControlEntry {
    const char* parent;
    QString name;
    int slot;
    bool (*keep)(ColorSaveControls&, QObject*, int slot);
};

// Every named control of the design table in building order, slot lines expanded.
void ForEachColorSaveControl(const std::function<void(const ColorSaveControlEntry&)>& visit);

} // namespace tintor
