#include "playlisting/views/PlayPackageNameField.h"

#include "base/TextRules.h"
#include "jobspec/PlayPublishConfig.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "ui/FieldLength.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace {

// The field's own card: rounded, outlined in the error colour while the format message shows.
class PackageFrame : public QWidget {
public:
    using QWidget::QWidget;
    void setFlagged(bool flagged) {
        if (m_flagged == flagged)
            return;
        m_flagged = flagged;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        VeskStyle::fillAndStroke(p, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8),
                                 VeskPalette::surface(),
                                 VeskPalette::resolve(m_flagged ? VeskColor::bad : VeskColor::hairline), 1);
    }

private:
    bool m_flagged = false;
};

} // namespace

PlayPackageNameField::PlayPackageNameField(QWidget *parent) : QWidget(parent) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *frame = new PackageFrame(this);
    m_frame = frame;
    auto *inside = new QHBoxLayout(frame);
    inside->setContentsMargins(10, 0, 10, 0);
    m_edit = new QLineEdit(frame);
    FieldLength::hold(m_edit, FieldLength::name);
    m_edit->setObjectName(QStringLiteral("packageNameEdit"));
    m_edit->setPlaceholderText(sample());
    m_edit->setAccessibleName(tr("패키지 이름"));
    m_edit->setFrame(false);
    inside->addWidget(m_edit);
    VeskStyle::follow(m_edit, [this] {
        m_edit->setFont(VeskFont::scaled(13, QFont::Normal, true));
        QPalette palette = m_edit->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, VeskPalette::ink());
        m_edit->setPalette(palette);
    });
    VeskStyle::fitHeight(frame, 32);
    layout->addWidget(frame, 1);
    m_message = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::bad, this);
    m_message->hide();
    layout->addWidget(m_message);
    connect(m_edit, &QLineEdit::textEdited, this, &PlayPackageNameField::refreshMessage);
    connect(m_edit, &QLineEdit::editingFinished, this, [this] {
        // A blank more or less names the same app: nothing is handed on.
        if (!PlayStoreReleaseListing::namesSameApp(m_edit->text(), m_committed)) emit committed(m_edit->text());
    });
}

QString PlayPackageNameField::sample() { return QStringLiteral("com.example.myapp"); }

std::optional<QString> PlayPackageNameField::validationMessage(const QString &text) {
    const QString trimmed = TextRules::trimmed(text, TextRules::TrimSet::whitespace);
    if (trimmed.isEmpty() || PlayPublishConfig::isValidPackageName(trimmed))
        return std::nullopt;
    return tr("패키지 이름 형식을 확인하세요.") + QStringLiteral(" (") + tr("예: ") + sample() + QLatin1Char(')');
}

QString PlayPackageNameField::text() const { return m_edit->text(); }

void PlayPackageNameField::setCommittedText(const QString &text) {
    m_committed = text;
    if (m_edit->text() != text)
        m_edit->setText(text);
    refreshMessage();
}

void PlayPackageNameField::refreshMessage() {
    const std::optional<QString> message = validationMessage(m_edit->text());
    m_message->setText(message.value_or(QString()));
    m_message->setVisible(message.has_value());
    static_cast<PackageFrame *>(m_frame)->setFlagged(message.has_value());
}
