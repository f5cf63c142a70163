#pragma once

// Projects and dependencies the update tests rewrite: an Xcode project's package reference, a
// Package.resolved, and the dependencies that point at them or at a Gradle declaration.

#include "dependencymodel/GradleDeclarationSite.h"
#include "dependencymodel/ProjectDependency.h"

#include "dependencies/DependencyTestText.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace UpdateFixtures {

inline const char *const objectID = "8D1A2B3C4D5E6F7081929394";

// The package reference of Alamofire in a project.pbxproj, with the requirement lines given.
inline QString project(const char *requirement) {
    using DependencyTestText::qs;
    return qs("\t\t8D1A2B3C4D5E6F7081929394 /* XCRemoteSwiftPackageReference \"Alamofire\" */ = {\n"
              "\t\t\tisa = XCRemoteSwiftPackageReference;\n"
              "\t\t\trepositoryURL = \"https://github.com/Alamofire/Alamofire.git\";\n"
              "\t\t\trequirement = {\n") +
           qs(requirement) + qs("\t\t\t};\n\t\t};\n");
}

// Alamofire at 5.8.0 and a branch-pinned SnapKit, in the first format of Package.resolved.
inline const char *const pinsFormatOne = R"json({
  "object": {
    "pins": [
      {
        "package": "alamofire",
        "repositoryURL": "https://github.com/Alamofire/Alamofire.git",
        "state": {
          "branch": null,
          "revision": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
          "version": "5.8.0"
        }
      },
      {
        "package": "SnapKit",
        "repositoryURL": "https://github.com/SnapKit/SnapKit",
        "state" : { "branch" : "develop", "revision" : "e74fe2a978d1216c3602b129447c7301573cc2d8" }
      }
    ]
  },
  "version": 1
})json";

inline ProjectDependency dependency(const char *name, const char *version, ProjectDependency::Kind kind,
                                    const char *detail) {
    using DependencyTestText::qs;
    ProjectDependency made;
    made.name = qs(name);
    made.version = qs(version);
    made.kind = kind;
    made.detail = qs(detail);
    return made;
}

// Alamofire 5.8.0 up to the next major version, referenced by pbxproj (when given) and pinned in
// the resolved files.
inline ProjectDependency alamofire(const std::optional<QString> &pbxproj, const QStringList &resolved) {
    using DependencyTestText::qs;
    ProjectDependency made = dependency("alamofire", "5.8.0", ProjectDependency::Kind::swiftPackage,
                                        "https://github.com/Alamofire/Alamofire.git");
    SPMPackageInfo facts;
    facts.repositoryLocation = made.detail;
    facts.identity = qs("alamofire");
    facts.resolvedVersion = qs("5.8.0");
    facts.resolvedFiles = resolved;
    if (pbxproj) {
        facts.pbxprojPath = *pbxproj;
        facts.referenceID = qs(objectID);
    }
    facts.requirementKind = qs("upToNextMajorVersion");
    facts.minimumVersion = qs("5.0.0");
    made.packageInfo = facts;
    return made;
}

// A Gradle library declared at site.
inline ProjectDependency gradleDependency(const GradleDeclarationSite &site) {
    ProjectDependency made =
        dependency("hilt-compiler", "2.51", ProjectDependency::Kind::gradle, "com.google.dagger:hilt-compiler");
    made.declarationSite = site;
    return made;
}

} // namespace UpdateFixtures
