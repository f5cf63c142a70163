// The entitlements a Mach-O executable's own code signature carries, read without codesign:
// signed executables written here from the signature's layout, thin and universal, and the
// same bytes broken in every place a reader has to trust.

#include "inspection/MachOFile.h"

#include "support/TestSupport.h"
#include "support/inspection/SignedMachO.h"
#include "support/ios/ProfileFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using Found = MachOFile::Entitlements::Found;

namespace {

const QVariantMap appEntitlements{
    {QStringLiteral("application-identifier"), QStringLiteral("ABCDE12345.com.acme.app")},
    {QStringLiteral("aps-environment"), QStringLiteral("production")},
    {QStringLiteral("get-task-allow"), false},
    {QStringLiteral("com.apple.developer.associated-domains"), QVariantList{QStringLiteral("applinks:acme.example")}},
    {QStringLiteral("com.apple.security.application-groups"), QVariantList{QStringLiteral("group.com.acme")}},
    {QStringLiteral("com.apple.developer.icloud-container-environment"), QVariantMap{{QStringLiteral("tier"), qint64(-2)}}},
    {QStringLiteral("com.apple.developer.team-identifier"), QStringLiteral("ABCDE12345")},
};

// Overwrites four bytes at offset, as a little-endian number.
QByteArray patched(QByteArray bytes, qsizetype offset, quint32 value, bool bigEndian = false) {
    bytes.replace(offset, 4, bigEndian ? SignedMachO::big32(value) : SignedMachO::little32(value));
    return bytes;
}

// Where the signature starts in SignedMachO::executable().
qsizetype signatureStart(const QByteArray &executable) {
    return qsizetype(quint8(executable[SignedMachO::signatureCommandOffset])) |
           (qsizetype(quint8(executable[SignedMachO::signatureCommandOffset + 1])) << 8);
}

} // namespace

TEST(MachOEntitlements, SignedUnsignedThinAndUniversal) {
    const QByteArray signedApp = SignedMachO::executable(SignedMachO::signature(appEntitlements));
    const QByteArray derOnly = SignedMachO::executable(SignedMachO::signature(appEntitlements, true, false));
    const QByteArray otherApp =
        SignedMachO::executable(SignedMachO::signature(QVariantMap{{QStringLiteral("get-task-allow"), true}}), SignedMachO::x86_64);
    const struct {
        const char *name;
        QByteArray bytes;
        MachOFile::Entitlements expected;
    } cases[] = {
        {"XML and DER", signedApp, {Found::read, appEntitlements}},
        // Newer signatures may carry only the DER form.
        {"DER only", derOnly, {Found::read, appEntitlements}},
        {"an empty list is a list", SignedMachO::executable(SignedMachO::signature(QVariantMap())), {Found::read, {}}},
        {"signed without entitlements", SignedMachO::executable(SignedMachO::signature(std::nullopt)), {Found::none, {}}},
        {"unsigned", SignedMachO::executable(std::nullopt), {Found::none, {}}},
        {"universal, both slices alike",
         SignedMachO::universal({{SignedMachO::x86_64, signedApp}, {SignedMachO::arm64, derOnly}}),
         {Found::read, appEntitlements}},
        {"universal, slices that differ", SignedMachO::universal({{SignedMachO::arm64, signedApp}, {SignedMachO::x86_64, otherApp}}),
         {}},
        {"universal with an unsigned slice",
         SignedMachO::universal({{SignedMachO::arm64, signedApp}, {SignedMachO::x86_64, SignedMachO::executable(std::nullopt)}}),
         {}},
        {"no Mach-O", QByteArray("#!/bin/sh\necho hello\n"), {}},
        {"empty", QByteArray(), {}},
    };
    for (const auto &c : cases) {
        const MachOFile::Entitlements read = MachOFile::entitlements(c.bytes);
        EXPECT_EQ(int(read.found), int(c.expected.found)) << c.name;
        EXPECT_EQ(read.values, c.expected.values) << c.name;
    }

    // The file itself, as the inspection reads it; a FIFO in its place is no executable.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("App"));
    TestSupport::writeFile(path, SignedMachO::universal({{SignedMachO::x86_64, signedApp}, {SignedMachO::arm64, signedApp}}));
    EXPECT_EQ(MachOFile::entitlementsOfFile(path), (MachOFile::Entitlements{Found::read, appEntitlements}));
    EXPECT_EQ(MachOFile::slicesOfFile(path)->size(), 2);
    EXPECT_EQ(MachOFile::entitlementsOfFile(dir.filePath(QStringLiteral("missing"))).found, Found::unreadable);
}

// Every offset, size and count the reader follows, broken one at a time: each reads as
// unreadable, never as "none", and nothing is read outside the file.
TEST(MachOEntitlements, BrokenSignaturesAreUnreadable) {
    const QByteArray app = SignedMachO::executable(SignedMachO::signature(appEntitlements));
    const qsizetype signature = signatureStart(app);
    const qsizetype firstIndex = signature + 12;
    const qsizetype entitlementsIndex = firstIndex + 2 * 8; // code directory, requirements, then the XML
    const auto blobOffset = [&](int entry) {
        const QByteArray offset = app.mid(firstIndex + 8 * entry + 4, 4);
        return signature + qsizetype((quint8(offset[0]) << 24) | (quint8(offset[1]) << 16) | (quint8(offset[2]) << 8) | quint8(offset[3]));
    };
    const QByteArray derOnly = SignedMachO::executable(SignedMachO::signature(appEntitlements, true, false));
    const auto withDer = [&](const QByteArray &der) {
        return SignedMachO::executable(SignedMachO::superBlob({{SignedMachO::derEntitlementsSlot,
                                                               SignedMachO::blob(SignedMachO::derEntitlementsMagic, der)}}));
    };
    // A DER element of a short length; the top holds the version, then the dictionary.
    const auto tlv = [](char tag, const QByteArray &content) { return tag + QByteArray(1, char(content.size())) + content; };
    const auto top = [&](const QByteArray &pairs) { return tlv('\x70', QByteArray("\x02\x01\x01", 3) + tlv('\xb0', pairs)); };
    const auto pair = [&](const QByteArray &key, const QByteArray &value) { return tlv('\x30', tlv('\x0c', key) + value); };
    const QByteArray yes("\x01\x01\xff", 3);
    QByteArray deep("\x02\x01\x01", 3);
    for (int i = 0; i < 40; ++i)
        deep = tlv('\x30', deep);
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"the file ends inside the load commands", app.left(60)},
        {"the file ends inside the signature", app.left(app.size() - 40)},
        {"load commands larger than the file", patched(app, 20, 0x7fffffff)},
        {"more commands than their bytes hold", patched(app, 16, 50)},
        {"a command of size zero", patched(app, 32 + 4, 0)},
        {"a command past the commands' end", patched(app, 32 + 4, 4096)},
        {"a signature past the end", patched(app, SignedMachO::signatureCommandOffset, 0xfffffff0)},
        {"a signature longer than the file", patched(app, SignedMachO::signatureCommandOffset + 4, 0xfffffff0)},
        {"a signature of another magic", patched(app, signature, 0xfade0c02, true)},
        {"a SuperBlob longer than its command says", patched(app, signature + 4, 0x7fffffff, true)},
        {"a SuperBlob of four billion blobs", patched(app, signature + 8, 0xffffffff, true)},
        {"an index that does not fit the SuperBlob", patched(app, signature + 4, 20, true)},
        {"an entitlements blob past the SuperBlob", patched(app, entitlementsIndex + 4, 0x7ffffff0, true)},
        {"an entitlements blob of another magic", patched(app, blobOffset(2), 0xfade0c01, true)},
        {"an entitlements blob longer than the SuperBlob", patched(app, blobOffset(2) + 4, 0x7fffffff, true)},
        {"an entitlements blob shorter than its header", patched(app, blobOffset(2) + 4, 4, true)},
        {"entitlements that are no property list", patched(app, blobOffset(2) + 8, 0x41414141, true)},
        {"two entitlements blobs", patched(app, entitlementsIndex + 8, SignedMachO::entitlementsSlot, true)},
        {"a universal file of a thousand slices", patched(SignedMachO::universal({{SignedMachO::arm64, app}}), 4, 1000, true)},
        {"a slice past the file", patched(SignedMachO::universal({{SignedMachO::arm64, app}}), 8 + 8, 0x7ffffff0, true)},
        {"a slice longer than the file", patched(SignedMachO::universal({{SignedMachO::arm64, app}}), 8 + 12, 0x7ffffff0, true)},
        {"a slice that is no Mach-O", SignedMachO::universal({{SignedMachO::arm64, QByteArray(4096, 'x')}})},
        {"DER whose length runs past the blob", withDer(QByteArray("\x70\x84\x00\x01\x00\x00\x02\x01\x01", 9))},
        {"DER of an indefinite length", withDer(QByteArray("\x70\x80\x02\x01\x01\x00\x00", 7))},
        {"DER with a key twice", withDer(top(pair("k", yes) + pair("k", yes)))},
        {"DER with a NUL in a key", withDer(top(pair(QByteArray("k\0", 2), yes)))},
        {"DER of a type entitlements never hold", withDer(top(pair("k", QByteArray("\x05\x00", 2))))},
        {"DER nested too deep", withDer(top(pair("k", deep)))},
        {"DER without its version", withDer(tlv('\x70', tlv('\xb0', pair("k", yes))))},
        {"DER with more after its top", withDer(top(pair("k", yes)) + yes)},
    };
    for (const auto &c : cases) {
        const MachOFile::Entitlements read = MachOFile::entitlements(c.bytes);
        EXPECT_EQ(int(read.found), int(Found::unreadable)) << c.name;
        EXPECT_TRUE(read.values.isEmpty()) << c.name;
    }
    // The DER cases differ from a readable blob only where the name says.
    EXPECT_EQ(MachOFile::entitlements(withDer(top(pair("k", yes) + pair("l", tlv('\x30', deep.right(3)))))),
              (MachOFile::Entitlements{Found::read, {{QStringLiteral("k"), true}, {QStringLiteral("l"), QVariantList{qint64(1)}}}}));
    EXPECT_EQ(MachOFile::entitlements(derOnly).found, Found::read);
}

// A universal file that lists the same large signature from many slices reads no more than a
// bounded number of bytes, whatever the header claims.
TEST(MachOEntitlements, ReadingIsBoundedWhateverTheHeaderClaims) {
    QVariantMap large;
    for (int i = 0; i < 900; ++i)
        large.insert(QStringLiteral("com.acme.entitlement.%1").arg(i, 4, 10, QLatin1Char('0')), QString(1000, u'x'));
    const QByteArray slice = SignedMachO::executable(SignedMachO::signature(large));
    ASSERT_GT(slice.size(), 900 * 1000);
    QByteArray header = SignedMachO::big32(0xcafebabe) + SignedMachO::big32(MachOFile::maximumSlices);
    for (int i = 0; i < MachOFile::maximumSlices; ++i)
        header += SignedMachO::big32(SignedMachO::arm64) + SignedMachO::big32(0) + SignedMachO::big32(4096) +
                  SignedMachO::big32(quint32(slice.size())) + SignedMachO::big32(12);
    const QByteArray file = header.leftJustified(4096, '\0') + slice;
    quint64 asked = 0;
    const MachOFile::ReadAt counting = [&](quint64 offset, quint64 length) {
        asked += length;
        return offset >= quint64(file.size()) ? QByteArray() : file.mid(qsizetype(offset), qsizetype(length));
    };
    EXPECT_EQ(MachOFile::entitlements(counting, quint64(file.size())).found, Found::unreadable);
    EXPECT_LE(asked, MachOFile::maximumReadBytes);
    // One such slice alone reads.
    EXPECT_EQ(MachOFile::entitlements(slice).values.size(), 900);
}
