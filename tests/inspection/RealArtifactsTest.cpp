#include "inspection/AndroidBinaryXML.h"
#include "inspection/AndroidProtoResourceTable.h"
#include "inspection/AndroidResourceTable.h"
#include "inspection/ArchiveComposition.h"
#include "inspection/BadgingParser.h"
#include "inspection/ManifestTree.h"
#include "inspection/SigningCertificateParser.h"
#include "platform/ZipArchive.h"

#include "QtPrinters.h"
#include "support/inspection/AndroidFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace AndroidArtifactAnalyzer;
using AndroidBinaryXML::Element;
using AndroidBinaryXML::Value;

namespace AndroidArtifactAnalyzer {
void PrintTo(const ManifestNode &node, std::ostream *os) {
    std::function<void(const ManifestNode &, int)> dump = [&](const ManifestNode &n, int depth) {
        *os << '\n' << std::string(size_t(depth) * 2, ' ') << n.name.toStdString();
        for (auto it = n.attributes.begin(); it != n.attributes.end(); ++it)
            *os << ' ' << it.key().toStdString() << '=' << it.value().toStdString();
        for (const auto &c : n.children)
            dump(c, depth + 1);
    };
    dump(node, 0);
}
} // namespace AndroidArtifactAnalyzer

namespace {

const QString androidUri = QStringLiteral("http://schemas.android.com/apk/res/android");

// The element tree in the form "aapt2 dump xmltree" prints, so the two can be compared.
ManifestNode asPrinted(const Element &element) {
    ManifestNode node;
    node.name = element.name;
    for (const auto &a : element.attributes) {
        const QString name = a.namespaceUri == androidUri ? QStringLiteral("android:") + a.name : a.name;
        QString value;
        switch (a.value.kind) {
        case Value::Kind::string:
            value = a.value.text;
            break;
        case Value::Kind::integer:
            value = QString::number(a.value.integerValue());
            break;
        case Value::Kind::boolean:
            value = a.value.data ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case Value::Kind::reference:
            value = QStringLiteral("@0x%1").arg(a.value.data, 8, 16, QLatin1Char('0'));
            break;
        default:
            value = QStringLiteral("?");
        }
        node.attributes.insert(name, value);
    }
    for (const Element &child : element.childElements)
        node.children.append(asPrinted(child));
    return node;
}

ManifestNode withoutReferences(ManifestNode node) {
    for (auto it = node.attributes.begin(); it != node.attributes.end();)
        it = it.value().startsWith(QLatin1Char('@')) ? node.attributes.erase(it) : std::next(it);
    for (ManifestNode &child : node.children)
        child = withoutReferences(child);
    return node;
}

QByteArray entryBytes(const QString &archive, const QString &name) {
    const QList<ZipEntry> entries = listEntries(archive);
    const ZipEntry *entry = findEntry(entries, name);
    if (!entry)
        return {};
    QFile file(archive);
    openArchive(file);
    return readEntry(file, *entry, 64 * 1024 * 1024).value_or(QByteArray());
}

QString tool(const QString &program, const QStringList &arguments) {
    bool ok = false;
    const QString output = AndroidFixtures::run(program, arguments, &ok);
    EXPECT_TRUE(ok) << program.toStdString() << ": " << output.toStdString();
    return output;
}

QString badgingValue(const QString &badging, const QString &prefix) {
    for (const QString &line : badging.split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            return splitQuoted(line.mid(prefix.size())).value(0);
    return {};
}

class RealArtifacts : public ::testing::Test {
protected:
    void SetUp() override {
        const auto &a = AndroidFixtures::artifacts();
        ASSERT_TRUE(a.error.isEmpty()) << a.error.toStdString();
    }
    const AndroidFixtures::Artifacts &a = AndroidFixtures::artifacts();
};

} // namespace

TEST_F(RealArtifacts, ZipListingMatchesUnzip) {
    for (const QString &archive : {a.apk, a.aab}) {
        QStringList names;
        for (const ZipEntry &e : listEntries(archive))
            names.append(e.name);
        EXPECT_EQ(names, tool("unzip", {"-Z1", archive}).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            << archive.toStdString();
    }
}

TEST_F(RealArtifacts, BinaryAndProtobufManifestsAgreeWithXmltree) {
    const Element binary = AndroidBinaryXML::parse(entryBytes(a.apk, QStringLiteral("AndroidManifest.xml")));
    const auto printed = parseXmlTree(tool("aapt2", {"dump", "xmltree", "--file", "AndroidManifest.xml", a.apk}));
    ASSERT_TRUE(printed);
    EXPECT_EQ(asPrinted(binary), *printed);

    const auto proto = AndroidProtoResourceTable::parseXmlNode(
        entryBytes(a.aab, QStringLiteral("base/manifest/AndroidManifest.xml")));
    ASSERT_TRUE(proto);
    const auto protoPrinted = parseXmlTree(tool("aapt2", {"dump", "xmltree", "--file", "AndroidManifest.xml", a.proto}));
    ASSERT_TRUE(protoPrinted);
    // aapt2 prints a proto manifest's references by name (@string/alias); the rest must match.
    EXPECT_EQ(withoutReferences(asPrinted(*proto)), withoutReferences(*protoPrinted));
    // Both formats give one tree, references included.
    EXPECT_EQ(asPrinted(*proto), asPrinted(binary));
}

TEST_F(RealArtifacts, ResourceTablesResolveLabelAndIconLikeBadging) {
    const QString badging = tool("aapt2", {"dump", "badging", a.apk});
    const Element manifest = AndroidBinaryXML::parse(entryBytes(a.apk, QStringLiteral("AndroidManifest.xml")));
    const Element *application = manifest.children(QStringLiteral("application")).value(0);
    ASSERT_TRUE(application);
    const uint32_t labelId = application->attribute(QStringLiteral("label"))->value.data;
    const uint32_t iconId = application->attribute(QStringLiteral("icon"))->value.data;

    const AndroidResourceTable table(entryBytes(a.apk, QStringLiteral("resources.arsc")));
    const AndroidProtoResourceTable protoTable(entryBytes(a.aab, QStringLiteral("base/resources.pb")));
    EXPECT_EQ(table.resolveString(labelId), badgingValue(badging, QStringLiteral("application-label:")));
    EXPECT_EQ(protoTable.resolveString(labelId), QStringLiteral("Dovenrik Sample"));
    const QString icon = badgingValue(badging, QStringLiteral("application-icon-160:"));
    EXPECT_EQ(table.resolveString(iconId), icon);
    EXPECT_EQ(protoTable.resolveString(iconId), icon);
    bool hasKorean = false;
    for (const auto &c : table.configurations())
        hasKorean = hasKorean || c.language == QStringLiteral("ko");
    EXPECT_TRUE(hasKorean);

    // The adaptive icon's foreground, in both formats.
    const Element adaptive = AndroidBinaryXML::parse(entryBytes(a.apk, icon));
    const auto protoAdaptive = AndroidProtoResourceTable::parseXmlNode(entryBytes(a.aab, QStringLiteral("base/") + icon));
    ASSERT_TRUE(protoAdaptive);
    EXPECT_EQ(adaptive.name, QStringLiteral("adaptive-icon"));
    const auto *foreground = adaptive.children(QStringLiteral("foreground")).value(0);
    ASSERT_TRUE(foreground);
    const uint32_t drawable = foreground->attribute(QStringLiteral("drawable"))->value.data;
    EXPECT_EQ(table.resolveString(drawable), QStringLiteral("res/mipmap-xhdpi-v4/fg.png"));
    EXPECT_EQ(protoTable.resolveString(drawable), QStringLiteral("res/mipmap-xhdpi-v4/fg.png"));
    EXPECT_EQ(*protoAdaptive, adaptive);
}

TEST_F(RealArtifacts, BadgingManifestFactsAndCertificates) {
    const BadgingFacts badging = parseBadging(tool("aapt2", {"dump", "badging", a.apk}));
    ASSERT_FALSE(badging.features.isEmpty());
    EXPECT_EQ(badging.features[0].name, QStringLiteral("android.hardware.camera"));
    EXPECT_FALSE(badging.features[0].required);
    EXPECT_EQ(badging.localeCount, 1);

    const auto tree = parseXmlTree(tool("aapt2", {"dump", "xmltree", "--file", "AndroidManifest.xml", a.apk}));
    ASSERT_TRUE(tree);
    const auto facts = manifestFacts(*tree, 34);
    EXPECT_EQ(facts.usesCleartextTraffic, true);
    EXPECT_EQ(facts.allowBackup, false);
    EXPECT_EQ(facts.extractNativeLibs, false);
    EXPECT_EQ(facts.componentCount, 3);
    EXPECT_EQ(facts.deepLinkSchemes, (QStringList{"dovenrik", "https"}));
    ASSERT_EQ(facts.exported.size(), 2);
    EXPECT_TRUE(facts.exported[1].implicit);
    EXPECT_EQ(facts.exported[1].permission, QStringLiteral("com.dovenrik.SYNC"));

    const auto apkCertificates = parseApksignerCertificates(tool("apksigner", {"verify", "--print-certs", "-v", a.apk}));
    const auto aabCertificates =
        parseKeytoolCertificates(tool("keytool", {"-J-Duser.language=en", "-printcert", "-jarfile", a.aab}));
    ASSERT_EQ(apkCertificates.size(), 1);
    ASSERT_EQ(aabCertificates.size(), 1);
    EXPECT_EQ(apkCertificates[0].subject, QStringLiteral("CN=Dovenrik Fixture, O=Dovenrik, C=KR"));
    EXPECT_EQ(aabCertificates[0].subject, apkCertificates[0].subject);
    EXPECT_EQ(apkCertificates[0].sha256->size(), 64);
    EXPECT_EQ(aabCertificates[0].sha256, apkCertificates[0].sha256);
    EXPECT_EQ(aabCertificates[0].sha1, apkCertificates[0].sha1);
    EXPECT_EQ(apkCertificates[0].keySize, 2048);
    EXPECT_EQ(aabCertificates[0].keySize, 2048);
    ASSERT_TRUE(aabCertificates[0].validFrom && aabCertificates[0].validUntil);
    EXPECT_GT(*aabCertificates[0].validUntil, QDateTime::currentDateTimeUtc().addYears(9));
}

TEST_F(RealArtifacts, ZipFactsOfApkAndBundle) {
    AndroidArtifactDetails apk;
    EXPECT_FALSE(zipFacts(apk, a.apk, false));
    EXPECT_EQ(apk.dexCount, 2);
    ASSERT_TRUE(apk.pageSize);
    EXPECT_EQ(apk.pageSize->checkedLibraries, 2);
    EXPECT_EQ(apk.pageSize->elfMisaligned, QStringList{QStringLiteral("lib/arm64-v8a/libold.so (4KB)")});
    EXPECT_TRUE(apk.pageSize->zipMisaligned.isEmpty());
    EXPECT_TRUE(apk.pageSize->unreadable.isEmpty());

    AndroidArtifactDetails aab;
    EXPECT_FALSE(zipFacts(aab, a.aab, true));
    EXPECT_EQ(aab.dexCount, 1);
    ASSERT_TRUE(aab.pageSize);
    EXPECT_EQ(aab.pageSize->checkedLibraries, 1);
    EXPECT_TRUE(aab.pageSize->elfMisaligned.isEmpty());
    QStringList labels;
    for (const auto &g : aab.composition)
        labels.append(g.label);
    EXPECT_TRUE(labels.contains(QStringLiteral("번들 메타데이터 (매핑 · 심볼)")));
    EXPECT_TRUE(labels.contains(QStringLiteral("매니페스트")));
}
