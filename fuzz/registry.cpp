// The registry reader: whatever a file holds, every key it has has its
// parents, and a key found by one spelling is found in any other case.
#include <QStringConverter>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/host/RegistryFile.h"

#include "Check.h"

namespace {

// The text as a reader of the file would see it, enough to find key lines.
QString textOf(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE")) {
        auto decode = QStringDecoder(QStringDecoder::Utf16LE);
        return decode(bytes.mid(2));
    }
    return QString::fromUtf8(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const host::RegistryFile registry = host::RegistryFile::parse(bytes);

    for (QString line : textOf(bytes).split(u'\n')) {
        line = line.trimmed();
        if (!line.startsWith(u'[') || !line.endsWith(u']')) continue;
        QString path = line.mid(1, line.size() - 2);
        if (path.startsWith(u'-')) path.remove(0, 1);
        if (!registry.hasKey(path)) continue;
        // Case counts for nothing; beyond ASCII, upper and lower case need not pair.
        const bool ascii = std::all_of(path.cbegin(), path.cend(), [](QChar c) { return c.unicode() < 128; });
        if (ascii) FUZZ_CHECK(registry.hasKey(path.toUpper()) && registry.hasKey(path.toLower()));
        for (qsizetype cut = path.lastIndexOf(u'\\'); cut > 0; cut = path.lastIndexOf(u'\\', cut - 1))
            FUZZ_CHECK(registry.hasKey(path.left(cut)));
    }
    return 0;
}
