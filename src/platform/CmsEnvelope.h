#pragma once

#include <QByteArray>

#include <optional>

// Signed files (provisioning profiles) are CMS SignedData envelopes: the content is read out of
// the envelope's structure, never by searching its bytes, so a signed binary property list or
// content that happens to contain marker text reads as it is. The signature is not verified.
namespace CmsEnvelope {

// The encapsulated content of a DER-encoded CMS SignedData, or nullopt when the bytes are not
// one or it carries no content.
std::optional<QByteArray> signedContent(const QByteArray &der);

} // namespace CmsEnvelope
