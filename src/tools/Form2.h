#pragma once

#include <QLabel>
#include <QPushButton>

#include <array>
#include <cstdint>

#include "app/FormBase.h"

// Control Panel: starts the basic Control Panel applets.
//
// The control arrays Icon and Iconname: every element carries the object name
// of its array and its index in the property "Index".
class Form2 : public FormBase {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form2;
    static constexpr int AppletCount = 15;
    explicit Form2(App& app);

    std::array<QLabel*, AppletCount> Icon{};
    std::array<QLabel*, AppletCount> Iconname{};
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Icon_Click(std::int16_t Index);
    void Command1_Click();
};
