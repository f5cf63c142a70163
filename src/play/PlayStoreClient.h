#pragma once

#include <QString>
#include <QUrl>

#include <exception>

// Addresses of the Android Publisher API and the one Korean sentence for any error of a Play
// store-console operation, as far as the key check uses them.
namespace PlayStoreClient {

// The API host; tests pass a local fake instead.
QUrl defaultBaseURL();

// A variable path component that can add no segment, parameter, query or fragment.
QString pathComponent(const QString &text);
QUrl editsURL(const QUrl &base, const QString &packageName);
QUrl editURL(const QUrl &base, const QString &packageName, const QString &editID);
QUrl bundlesURL(const QUrl &base, const QString &packageName, const QString &editID);
QUrl apksURL(const QUrl &base, const QString &packageName, const QString &editID);

} // namespace PlayStoreClient

namespace PlayAPI {
QString userMessage(const std::exception &error);
} // namespace PlayAPI
