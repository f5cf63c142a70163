#pragma once

#include <QString>

// The project one platform's dependency library looks at right now: its own pick, or the
// project of the app-build form. Copied whole into the work that uses it.
struct LibraryTarget {
    bool isLibraryChoice = false;
    QString projectFilePath; // iOS: the .xcodeproj or .xcworkspace
    bool isWorkspace = false;
    QString projectFolderPath;
    QString scheme;
    QString gradleRootPath; // Android
    QString module;
    QString flavor;
    QString buildType;
    QString javaHome;
    bool hasJDK = false;
    bool operator==(const LibraryTarget &) const = default;
};
