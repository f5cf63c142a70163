#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>

// One project.pbxproj read as text. Object bodies are indexed in one pass when the text is
// read, so every later lookup of an object costs a hash lookup instead of a search of the
// whole file. The pass skips quoted strings and comments: a shell script phase whose text holds
// an unbalanced brace does not shift the bodies that follow it. The tables derived from the
// text are made on first use and kept: a form load asks for the same targets and lists once per
// scheme and configuration, and one object may serve several reading threads.
class PbxProject {
public:
    struct NativeTargetInfo {
        QString name;
        QString productType; // empty when the target has none
        std::optional<QString> buildConfigurationList;
        QStringList dependencies; // PBXTargetDependency object ids, in written order
        QStringList buildPhases;
        std::optional<QString> productReference;
        friend bool operator==(const NativeTargetInfo &, const NativeTargetInfo &) = default;
    };

    struct ConfigurationEntry {
        QString id;
        QString name;
        friend bool operator==(const ConfigurationEntry &, const ConfigurationEntry &) = default;
    };
    struct ConfigurationList {
        QList<ConfigurationEntry> entries; // no two of the same name
        std::optional<QString> defaultName;
        QStringList names() const;
        friend bool operator==(const ConfigurationList &, const ConfigurationList &) = default;
    };

    explicit PbxProject(QString text, QString filePath = {});
    // The file read as UTF-8, or none when it cannot be read or is not a regular file.
    static std::shared_ptr<const PbxProject> read(const QString &pbxprojPath);

    const QString &text() const { return m_text; }
    // The project.pbxproj path this text came from (empty for text given directly).
    const QString &filePath() const { return m_filePath; }
    // The .xcodeproj package's name without its extension ("App" for App.xcodeproj).
    QString projectName() const;

    // The text between the braces of the first "<id> /* … */ = { … }", braces excluded.
    std::optional<QString> objectBody(const QString &id) const;
    // The object's isa, read from the start of its body.
    QString isa(const QString &id) const;
    // Object ids of one isa, in text order.
    QStringList objectsOfKind(const QString &isa) const;

    // Every native target with a name, by id; a repeated id keeps the later entry.
    const QMap<QString, NativeTargetInfo> &nativeTargets() const;
    // Native target ids in text order.
    QStringList nativeTargetIDs() const;
    // PBXTargetDependency id → id of the target it names (dependencies on a product or a proxy
    // only have no entry).
    const QMap<QString, QString> &targetDependencyMap() const;
    // The group that lists a child, or none; the first in text order.
    std::optional<QString> parentGroup(const QString &childID) const;

    // A target's configuration list, found through the comment Xcode writes next to it.
    std::optional<QString> configurationListID(const QString &targetName) const;
    // The project's own configuration list.
    std::optional<QString> projectConfigurationListID() const;
    // The configurations of a list; none when the list object has no body.
    std::optional<ConfigurationList> configurationList(const QString &listID) const;
    // The settings written in a configuration object, read once (see settingsOfBody).
    QHash<QString, QString> configurationSettings(const QString &configurationID) const;
    // The configuration chosen by name: that name, else the default, else the first.
    std::optional<QString> configurationID(const QString &listID, const QString &wanted) const;

    // "name = value;" settings of a configuration body, the first of each name; names carrying a
    // condition ("[sdk=…]") are not settings of their own.
    QHash<QString, QString> settingsOfBody(const QString &body) const;

private:
    struct Span {
        qsizetype begin = 0;
        qsizetype end = 0;
        QString isa;
    };
    void index();
    std::optional<ConfigurationList> readConfigurationList(const QString &listID) const;

    QString m_text;
    QString m_filePath;
    QHash<QString, Span> m_objects;
    QStringList m_order;
    QHash<QString, QStringList> m_kinds; // isa → object ids in text order
    mutable std::once_flag m_groupsOnce;
    mutable QHash<QString, QString> m_parents;
    mutable std::once_flag m_targetsOnce;
    mutable QMap<QString, NativeTargetInfo> m_targets;
    mutable std::once_flag m_dependenciesOnce;
    mutable QMap<QString, QString> m_dependencies;
    mutable std::once_flag m_listNamesOnce;
    mutable QHash<QString, QString> m_listOfTarget; // target name → list id, from Xcode's comments
    mutable std::mutex m_memo;
    mutable QHash<QString, std::optional<ConfigurationList>> m_lists;
    mutable QHash<QString, QHash<QString, QString>> m_settings;
};
