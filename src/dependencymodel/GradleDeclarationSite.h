#pragma once

#include <QString>

#include <optional>
#include <variant>

// Where the version of a Gradle dependency is written, so that it can be rewritten in place.
struct GradleDeclarationSite {
    // A coordinate literal in a build file, as written there.
    struct Literal {
        QString file;
        QString coordinate;
        bool operator==(const Literal &) const = default;
    };
    // A key of a version catalog's [versions] table.
    struct CatalogVersion {
        QString toml;
        QString key;
        QString current;
        bool operator==(const CatalogVersion &) const = default;
    };
    // A catalog library or plugin entry that carries its own version.
    struct CatalogAlias {
        QString toml;
        QString alias;
        QString current;
        bool operator==(const CatalogAlias &) const = default;
    };
    // A variable or property declared in a build or properties file.
    struct Property {
        QString file;
        QString key;
        QString current;
        bool operator==(const Property &) const = default;
    };
    // A plugin declared by id with a version.
    struct Plugin {
        QString file;
        QString id;
        QString current;
        bool operator==(const Plugin &) const = default;
    };

    std::variant<Literal, CatalogVersion, CatalogAlias, Property, Plugin> value;

    // The version found at the site when it was recorded; a literal carries none of its own.
    std::optional<QString> current() const {
        return std::visit(
            [](const auto &site) -> std::optional<QString> {
                if constexpr (requires { site.current; })
                    return site.current;
                else
                    return std::nullopt;
            },
            value);
    }

    bool operator==(const GradleDeclarationSite &) const = default;
};
