// The settings reader: whatever a file holds, what the program writes of it
// reads back as the same file, and a value it sets survives the round trip.
#include <cstddef>
#include <cstdint>

#include "platform/host/IniFile.h"

#include "Check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    host::IniFile ini = host::IniFile::parse(text);
    const QByteArray written = ini.text();
    FUZZ_CHECK(host::IniFile::parse(written).text() == written);

    const QString value = QString::fromUtf8(text.left(text.indexOf('\n'))).trimmed();
    ini.setValue(QStringLiteral("Fuzz"), QStringLiteral("Key"), value);
    FUZZ_CHECK(host::IniFile::parse(ini.text()).value(QStringLiteral("fuzz"), QStringLiteral("KEY")) == value);
    return 0;
}
