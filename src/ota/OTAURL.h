#pragma once

#include <QString>

#include <optional>

// Addresses typed into the OTA forms, handled as plain text without a URL parser: users type
// folder addresses, addresses with blanks or non-Latin hosts, and a parser would either refuse
// them or rewrite them in ways the property list and the install link must not see.
namespace OTAURL {

// Which characters percent-encoding keeps.
enum class CharacterSet {
    urlAllowed,           // RFC 3986 unreserved and reserved characters plus "%" (escapes survive)
    pathSegmentAllowed,   // one path segment: the path set without "/", ";" and "%"
    urlPathAllowed,       // the usual URL-path set: letters, digits and ! $ & ' ( ) * + , - . / : ; = @ _ ~
    unreserved            // RFC 3986 unreserved: for a whole address used as a query value
};

// Every character outside the set becomes "%" and two upper-case hexadecimal digits per UTF-8
// byte. A text that holds an unpaired surrogate cannot be encoded and comes back unchanged.
QString percentEncoded(const QString &text, CharacterSet set);

// The lower-cased host of an "https://" address (the scheme test ignores case), or none.
std::optional<QString> host(const QString &text);
// An address whose path is empty or ends in "/" names a folder; a bare host counts as one.
bool isFolderURL(const QString &text);
// The base's folder with the file name added: a folder address gets it appended, a file address
// gets its last segment replaced, a bare host gets "/" and the name. The base's query and
// fragment are dropped; the name is percent-encoded as one path segment.
QString appendingFileName(const QString &base, const QString &fileName);
// The address with its scheme lower-cased, its host in ASCII (Punycode) and every character
// that may not stand in a URL percent-encoded; existing escapes and ASCII host case stay.
QString normalized(const QString &text);
// A file beside the page, as the page's own address for it: the name percent-encoded as one path
// segment behind "./", so that a name such as "MyApp:beta" is not read as a scheme "myapp:".
QString besideThePage(const QString &fileName);
// The host with every non-ASCII label written as "xn--" and its Punycode.
QString asciiHost(const QString &host);
// RFC 3492 Punycode of one label; none when the encoding overflows.
std::optional<QString> punycodeEncode(const QString &label);

} // namespace OTAURL
