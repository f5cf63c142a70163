#include "platform/CmsEnvelope.h"

#include <QByteArrayView>

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/objects.h>

#include <limits>
#include <memory>
#include <utility>

namespace CmsEnvelope {
namespace {

// Walks definite-length elements inside one range. Indefinite lengths (BER) and anything
// malformed end the walk; such envelopes are left to the full decoder.
class Walk {
public:
    Walk(const unsigned char *begin, const unsigned char *end) : cursor(begin), stop(end) {}

    bool atEnd() const { return cursor == stop; }

    // The next element, if it has the tag (universal unless told) and the form that tag has
    // here: its body and a walk inside it.
    std::optional<std::pair<QByteArrayView, Walk>> next(int tag, int tagClass = V_ASN1_UNIVERSAL) {
        const unsigned char *body = cursor;
        long length = 0;
        int foundTag = 0;
        int foundClass = 0;
        const int flags = ASN1_get_object(&body, &length, &foundTag, &foundClass, static_cast<long>(stop - cursor));
        const bool constructed = tagClass == V_ASN1_CONTEXT_SPECIFIC || tag == V_ASN1_SEQUENCE || tag == V_ASN1_SET;
        if ((flags & 0x80) != 0 || (flags & 0x01) != 0 || foundTag != tag || foundClass != tagClass ||
            ((flags & V_ASN1_CONSTRUCTED) != 0) != constructed)
            return std::nullopt;
        cursor = body + length;
        return std::pair{QByteArrayView(body, length), Walk(body, body + length)};
    }

    // Skips one whole element whatever its tag; false when there is none.
    bool skip() {
        if (atEnd())
            return false;
        const unsigned char *body = cursor;
        long length = 0;
        int tag = 0;
        int tagClass = 0;
        const int flags = ASN1_get_object(&body, &length, &tag, &tagClass, static_cast<long>(stop - cursor));
        if ((flags & 0x80) != 0 || (flags & 0x01) != 0)
            return false;
        lastTag = tag;
        lastClass = tagClass;
        cursor = body + length;
        return true;
    }

    int lastTag = -1;
    int lastClass = -1;

private:
    const unsigned char *cursor;
    const unsigned char *stop;
};

// The content of the common SignedData shape, read from its headers alone: decoding the whole
// envelope would also decode its certificates and their keys, which costs more than the rest of
// a profile's reading. Any other shape gives nullopt and takes the full decoder.
std::optional<QByteArray> definiteSignedContent(const QByteArray &der) {
    static const QByteArrayView signedDataOid("\x2A\x86\x48\x86\xF7\x0D\x01\x07\x02", 9);
    const auto *begin = reinterpret_cast<const unsigned char *>(der.constData());
    Walk file(begin, begin + der.size());
    auto contentInfo = file.next(V_ASN1_SEQUENCE);
    if (!contentInfo)
        return std::nullopt;
    const auto type = contentInfo->second.next(V_ASN1_OBJECT);
    if (!type || type->first != signedDataOid)
        return std::nullopt;
    auto wrapped = contentInfo->second.next(0, V_ASN1_CONTEXT_SPECIFIC);
    auto signedData = wrapped ? wrapped->second.next(V_ASN1_SEQUENCE) : std::nullopt;
    if (!signedData || !signedData->second.next(V_ASN1_INTEGER) || !signedData->second.next(V_ASN1_SET))
        return std::nullopt;
    auto encapsulated = signedData->second.next(V_ASN1_SEQUENCE);
    if (!encapsulated)
        return std::nullopt;
    // The rest (certificates, revocation lists, signer infos) must at least be whole elements
    // ending on the signer infos, as the full decoder would require.
    while (!signedData->second.atEnd())
        if (!signedData->second.skip())
            return std::nullopt;
    if (signedData->second.lastTag != V_ASN1_SET || signedData->second.lastClass != V_ASN1_UNIVERSAL)
        return std::nullopt;
    if (!encapsulated->second.next(V_ASN1_OBJECT))
        return std::nullopt;
    auto explicitContent = encapsulated->second.next(0, V_ASN1_CONTEXT_SPECIFIC);
    // A content split into chunks is a constructed string, which the full decoder joins; the
    // primitive one must be the whole of its wrapper.
    const auto octets = explicitContent ? explicitContent->second.next(V_ASN1_OCTET_STRING) : std::nullopt;
    if (!octets || octets->first.isEmpty() || !explicitContent->second.atEnd())
        return std::nullopt;
    return octets->first.toByteArray();
}

} // namespace

std::optional<QByteArray> signedContent(const QByteArray &der) {
    if (der.isEmpty() || der.size() > std::numeric_limits<int>::max())
        return std::nullopt;
    if (auto content = definiteSignedContent(der))
        return content;
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(der.constData(), static_cast<int>(der.size())),
                                                          &BIO_free);
    if (!input)
        return std::nullopt;
    const std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> cms(d2i_CMS_bio(input.get(), nullptr),
                                                                                 &CMS_ContentInfo_free);
    // A failed decode leaves entries on the thread's error queue; they belong to nobody else.
    ERR_clear_error();
    if (!cms || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed)
        return std::nullopt;
    ASN1_OCTET_STRING **content = CMS_get0_content(cms.get());
    if (!content || !*content)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char *>(ASN1_STRING_get0_data(*content)), ASN1_STRING_length(*content));
}

} // namespace CmsEnvelope
