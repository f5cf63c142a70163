#pragma once

#include <QString>
#include <QUrl>

// Addresses that carry a password in their user information (https://user:token@host/…), as a
// repository address copied from a CI set-up does. The password never reaches a screen, a copied
// list or a browser.
namespace UrlCredentials {

// text with the password of every scheme://user:password@ address in it replaced by "••••••";
// the user name and everything else stay as they are.
QString masked(const QString &text);
// The address without its user information, for opening a repository's page.
QUrl withoutUserInfo(QUrl url);

} // namespace UrlCredentials
