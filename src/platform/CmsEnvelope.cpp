#include "platform/CmsEnvelope.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/objects.h>

#include <limits>
#include <memory>

namespace CmsEnvelope {

std::optional<QByteArray> signedContent(const QByteArray &der) {
    if (der.isEmpty() || der.size() > std::numeric_limits<int>::max())
        return std::nullopt;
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
