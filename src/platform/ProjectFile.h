#pragma once

#include <QByteArray>
#include <QString>

// Writes into a user's project (build scripts, version catalogs, lock files, READMEs,
// local.properties). A cloned project may hold links to files of another project or anywhere
// else; a write never follows one out of the project, also when the link is put there while the
// write runs.
namespace ProjectFile {

enum class Result {
    written,
    // Refused: the path leads out of the project (a link, dangling or not), or lies outside it.
    outside,
    // Refused: the file is read-only (no write permission for its owner, or for this process).
    readOnly,
    failed,
};

// Replaces the file at path, inside the project folder root, with bytes, keeping its permissions.
// The path is resolved first, every link on its way followed (a link that stays in the project is
// the project's file); a target outside root is refused. The folder is then opened from root down,
// one folder at a time and never through a link, and the bytes go into a temporary there that is
// renamed over the target (AtomicFile::replaceIn): a link put in the target's place meanwhile is
// replaced, never written through. *why, when given: the Korean sentence for a refusal or a
// failure.
Result write(const QString &root, const QString &path, const QByteArray &bytes, QString *why = nullptr);

// Whether path, every link on its way resolved, lies strictly inside root: the writer's own test,
// for a reader that shows a file before the user saves it back. A dangling link leads nowhere
// known, so outside.
bool staysInside(const QString &path, const QString &root);
// "README.md 는 프로젝트 밖의 파일을 가리키는 링크입니다".
QString leadsOutside(const QString &path);
// "build.gradle 은 읽기 전용 파일이라 바꾸지 않았습니다".
QString readOnly(const QString &path);

} // namespace ProjectFile
