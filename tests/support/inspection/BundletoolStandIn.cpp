#include "support/inspection/BundletoolStandIn.h"

#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace BundletoolStandIn {
namespace {

bool runTool(const QString &program, const QStringList &arguments, const QString &folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAll().constData());
        return false;
    }
    return true;
}

QByteArray build(const QString &version, const QString &mainClass) {
    const QString home = jdkHome();
    if (home.isEmpty())
        return {};
    QTemporaryDir work;
    const qsizetype dot = mainClass.lastIndexOf(u'.');
    const QString package = mainClass.left(dot), name = mainClass.mid(dot + 1);
    const QString source = QStringLiteral(
                               "package %1;\n"
                               "public class %2 {\n"
                               "  public static void main(String[] args) throws Exception {\n"
                               "    String marker = System.getenv(\"BUNDLETOOL_STANDIN_MARKER\");\n"
                               "    if (marker != null && !marker.isEmpty())\n"
                               "      java.nio.file.Files.writeString(java.nio.file.Path.of(marker), String.join(\" \", args) + \"\\n\",\n"
                               "          java.nio.file.StandardOpenOption.CREATE, java.nio.file.StandardOpenOption.APPEND);\n"
                               "    String command = args.length > 0 ? args[0] : \"\";\n"
                               "    if (command.equals(\"version\")) { System.out.println(\"%3\"); return; }\n"
                               "    if (command.equals(\"fail\")) { System.err.println(\"boom\"); System.exit(1); }\n"
                               "    if (command.equals(\"warn\")) { System.err.println(\"warned\"); System.out.println(\"ok\"); return; }\n"
                               "  }\n"
                               "}\n")
                               .arg(package, name, version);
    const QString sourcePath = work.filePath(QStringLiteral("src/") + QString(mainClass).replace(u'.', u'/') + QStringLiteral(".java"));
    TestSupport::writeFile(sourcePath, source.toUtf8());
    TestSupport::writeFile(work.filePath(QStringLiteral("manifest.txt")), QStringLiteral("Main-Class: %1\n").arg(mainClass).toUtf8());
    QDir().mkpath(work.filePath(QStringLiteral("classes")));
    if (!runTool(home + QStringLiteral("/bin/javac"), {QStringLiteral("-d"), QStringLiteral("classes"), sourcePath}, work.path()))
        return {};
    if (!runTool(home + QStringLiteral("/bin/jar"),
                 {QStringLiteral("cfm"), QStringLiteral("standin.jar"), QStringLiteral("manifest.txt"), QStringLiteral("-C"),
                  QStringLiteral("classes"), QStringLiteral(".")},
                 work.path()))
        return {};
    return TestSupport::readFile(work.filePath(QStringLiteral("standin.jar")));
}

} // namespace

QString jdkHome() {
    const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
    if (javac.isEmpty())
        return {};
    QDir bin = QFileInfo(QFileInfo(javac).canonicalFilePath()).dir();
    bin.cdUp();
    return bin.absolutePath();
}

QByteArray jar(const QString &version, const QString &mainClass) {
    static QHash<QString, QByteArray> built;
    const QString key = version + u'|' + mainClass;
    if (!built.contains(key))
        built.insert(key, build(version, mainClass));
    return built.value(key);
}

bool write(const QString &path, const QString &version, const QString &mainClass) {
    const QByteArray bytes = jar(version, mainClass);
    if (bytes.isEmpty())
        return false;
    TestSupport::writeFile(path, bytes);
    return true;
}

QString sha256(const QByteArray &bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace BundletoolStandIn
