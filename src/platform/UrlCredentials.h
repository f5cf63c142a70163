#pragma once

#include <QString>
#include <QUrl>

// Addresses that carry a secret in their user information (https://user:token@host/…, or the
// token alone as the user name, https://ghp_…@github.com/…), as a repository address copied from
// a CI set-up does. The secret never reaches a screen, a copied list, a log or a browser.
namespace UrlCredentials {

// text with the password of every scheme://user:password@ address in it replaced by "••••••",
// and the whole user information of a web address (http, https, git+https…) that has no
// password: there the user name is where a token goes. The user name beside a password, an
// ssh://git@ user and everything else stay as they are.
QString masked(const QString &text);
// The address without its user information, for opening a repository's page.
QUrl withoutUserInfo(QUrl url);

} // namespace UrlCredentials
