#pragma once

#include "base/DovenrikError.h"

#include <QByteArray>
#include <QString>

// Turns a text (typically an install page's address) into a PNG of a QR code that a phone camera
// reads from the screen or a saved file.
namespace QRCodeRenderer {

class RenderError : public DovenrikError {
public:
    enum class Kind { emptyContent, filterUnavailable, imageFailed, pngEncodingFailed };
    explicit RenderError(Kind kind);
    Kind kind() const { return m_kind; }
    friend bool operator==(const RenderError &a, const RenderError &b) { return a.m_kind == b.m_kind; }

private:
    Kind m_kind;
};

// The PNG bytes of a code at least minimumSize pixels wide, with a white border, at the given
// correction level ("L", "M", "Q" or "H"; anything else means "M"). Throws RenderError; a text
// too long for the level throws imageFailed, and callers retry at "L".
QByteArray pngData(const QString &text, int minimumSize, const QString &correctionLevel);

// The width in pixels of the generated symbol before scaling: the code's modules plus the one
// module of quiet zone on each side. Exposed for tests of the sizing rule.
int generatorOutputWidth(const QString &text, const QString &correctionLevel);

} // namespace QRCodeRenderer
