#include "playlisting/views/PlayPackageNameField.h"

#include "base/TextRules.h"
#include "jobspec/PlayPublishConfig.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QLineEdit>

PlayPackageNameField::PlayPackageNameField(QWidget *parent) : QWidget(parent) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("packageNameEdit"));
    m_edit->setPlaceholderText(sample());
    m_edit->setAccessibleName(tr("패키지 이름"));
    VeskStyle::follow(m_edit, [this] {
        m_edit->setFont(VeskFont::scaled(13, QFont::Normal, true));
        m_edit->setFixedHeight(VeskTextScale::scaledHeight(32));
    });
    layout->addWidget(m_edit, 1);
    m_message = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::bad, this);
    m_message->hide();
    layout->addWidget(m_message);
    connect(m_edit, &QLineEdit::textEdited, this, &PlayPackageNameField::refreshMessage);
    connect(m_edit, &QLineEdit::editingFinished, this, [this] {
        if (m_edit->text() != m_committed)
            emit committed(m_edit->text());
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
}
