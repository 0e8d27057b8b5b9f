#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdint>
#include <memory>

#include "System.h"
#include "app/FormBase.h"

// The plain-text report of the running system, built by every Load.
class frmSystemInfo : public FormBase {
    Q_OBJECT
public:
    // The window object's figures, kept across unloads.
    struct State {
        std::unique_ptr<System> system;  // created by the first Load
        QString root;
        std::uint8_t percentUsed = 0;
        std::int64_t freeRamKb = 0;
        std::int64_t totalRamKb = 0;
        QString processor;
        std::int32_t numberOfProcessors = 0;
        std::uint64_t activeProcessorMask = 0;
        std::int16_t major = 0;
        std::int16_t minor = 0;
        QString platformText;
        std::int64_t totalBytes = 0;
        std::int64_t freeBytes = 0;
        QString lineBreak;
        std::int16_t removable = 0;
        std::int16_t fixed = 0;
        std::int16_t ram = 0;
        std::int16_t network = 0;
        std::int16_t cdRom = 0;
    };

    static constexpr WindowKind Kind = WindowKind::frmSystemInfo;
    frmSystemInfo(App& app, State& state);

    void Form_Load() override;
    // Appends one drive block per drive root to the report.
    void Drives();

    // The report as built, with its CR LF line breaks; Text1 shows it as lines.
    const QString& reportText() const { return report_; }

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    void Command1_Click();
    void append(const QString& text);

    State& state_;
    QString report_;
};
