#include "credentials/views/KeyVaultFolderImportView.h"

#include "platform/Keychain.h"
#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "ui/FieldLength.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct KeyVaultFolderImportViewTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyVaultFolderImportView)
};

// One found key on a card-coloured rounded row.
class FoundRow : public QWidget {
public:
    FoundRow(const KeyVault::Found &key, QWidget *parent) : QWidget(parent) {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(8, 6, 8, 6);
        row->setSpacing(8);
        const bool apple = key.kind == KeyVaultEntry::Kind::appleP8;
        row->addWidget(new VeskSymbolView(apple ? QStringLiteral("key") : QStringLiteral("doc.text"), 11, QFont::Medium,
                                          VeskColor::inkTertiary, true, 1.15, this),
                       0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *name = new VeskLabel(QFileInfo(key.path).fileName(), 12, QFont::Normal, VeskColor::ink, this);
        name->setFontSpec(12, QFont::Normal, true);
        name->setElide(Qt::ElideRight);
        texts->addWidget(name);
        if (key.google) {
            auto *detail = new VeskLabel(
                KeyVaultFolderImportViewTexts::tr("%1 · %2").arg(key.google->clientEmail, key.google->projectID), 11,
                QFont::Normal, VeskColor::inkTertiary, this);
            detail->setElide(Qt::ElideRight);
            texts->addWidget(detail);
        } else if (apple) {
            auto *detail = new VeskLabel(KeyVaultFolderImportViewTexts::tr("Key ID %1").arg(key.name), 11,
                                         QFont::Normal, VeskColor::inkTertiary, this);
            detail->setFontSpec(11, QFont::Normal, true);
            texts->addWidget(detail);
        }
        row->addLayout(texts, 1);
        row->addSpacing(8);
        if (key.alreadyRegistered)
            row->addWidget(
                new VeskTag(KeyVaultFolderImportViewTexts::tr("이미 있음"), VeskColor::warn, std::nullopt, this), 0,
                Qt::AlignTop);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(VeskStyle::rounded(QRectF(rect()), 7), VeskPalette::surface());
    }
};

} // namespace

KeyVaultFolderImportView::KeyVaultFolderImportView(KeyVaultScreenServices services,
                                                   std::function<void(const KeyVault::BatchReport &)> onFinish, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_onFinish(std::move(onFinish)) {
    setMinimumSize(620, 460);
    setWindowTitle(tr("폴더에서 키 찾아 등록"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);

    auto *header = new QHBoxLayout;
    header->addWidget(new VeskLabel(tr("폴더에서 키 찾아 등록"), 15, QFont::DemiBold, VeskColor::ink, this));
    header->addStretch(1);
    auto *closeButton = new QToolButton(this);
    closeButton->setAutoRaise(true);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setToolTip(tr("닫기"));
    VeskStyle::follow(closeButton, [closeButton] {
        closeButton->setIcon(VeskSymbol::icon(QStringLiteral("xmark.circle"), VeskPalette::inkSecondary(), 18));
    });
    connect(closeButton, &QAbstractButton::clicked, this, &QDialog::reject);
    header->addWidget(closeButton);
    column->addLayout(header);

    column->addWidget(new VeskNotice(tr("선택한 폴더의 **한 단계** 안에서 AuthKey_*.p8 와 서비스 계정 JSON 을 찾습니다. 등록하면 "
                                        "%1에 들어가고, 원본 파일은 그대로 둡니다.").arg(Keychain::storeName())
                                         .remove(QStringLiteral("**")),
                                     VeskTone::neutral, this));

    auto *folderRow = new QHBoxLayout;
    folderRow->setSpacing(8);
    m_folderLabel = new VeskLabel(tr("폴더를 고르지 않았습니다"), 11.5, QFont::Normal, VeskColor::inkTertiary, this);
    m_folderLabel->setFontSpec(11.5, QFont::Normal, true);
    m_folderLabel->setElide(Qt::ElideMiddle);
    folderRow->addWidget(m_folderLabel, 1);
    folderRow->addSpacing(8);
    auto *pick = new VeskOutlineButton(tr("폴더 고르기…"), false, 28, this);
    connect(pick, &QAbstractButton::clicked, this, [this] {
        if (!m_services.pickFolder)
            return;
        const QString chosen = m_services.pickFolder(this);
        if (!chosen.isEmpty())
            chooseFolder(chosen);
    });
    folderRow->addWidget(pick);
    column->addLayout(folderRow);

    m_emptyNotice = new VeskNotice(tr("이 폴더에서 찾은 키가 없습니다. `AuthKey_<Key ID>.p8` 와 `type` 이 `service_account` 인 "
                                      "JSON 을 찾아 봅니다."),
                                   VeskTone::warn, this);
    column->addWidget(m_emptyNotice);

    m_listSection = new QWidget(this);
    auto *list = new QVBoxLayout(m_listSection);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(14);
    auto *foundColumn = new QVBoxLayout;
    foundColumn->setSpacing(6);
    m_foundCount = new VeskLabel(QString(), 12, QFont::DemiBold, VeskColor::ink, m_listSection);
    foundColumn->addWidget(m_foundCount);
    auto *scroll = new QScrollArea(m_listSection);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setMaximumHeight(260);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *rowsHost = new QWidget(scroll);
    m_rows = new QVBoxLayout(rowsHost);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(4);
    scroll->setWidget(rowsHost);
    rowsHost->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    foundColumn->addWidget(scroll);
    list->addLayout(foundColumn);

    m_issuerSection = new QWidget(m_listSection);
    auto *issuer = new QVBoxLayout(m_issuerSection);
    issuer->setContentsMargins(0, 0, 0, 0);
    issuer->setSpacing(4);
    issuer->addWidget(new VeskLabel(tr("Issuer ID (.p8 공통)"), 11.5, QFont::DemiBold, VeskColor::inkTertiary, m_issuerSection));
    m_issuerField = new QLineEdit(m_issuerSection);
    FieldLength::hold(m_issuerField, FieldLength::name);
    VeskStyle::fitHeight(m_issuerField, 28);
    m_issuerField->setTextMargins(8, 0, 8, 0);
    VeskStyle::follow(m_issuerField, [field = m_issuerField] { field->setFont(VeskFont::scaled(12, QFont::Normal, true)); });
    issuer->addWidget(m_issuerField);
    issuer->addWidget(new VeskLabel(tr("이미 등록된 키의 Issuer ID 로 채워 뒀습니다. 값이 다르면 고치세요."), 11, QFont::Normal,
                                    VeskColor::inkTertiary, m_issuerSection));
    list->addWidget(m_issuerSection);
    m_overwrite = new QCheckBox(tr("이미 있는 키를 덮어쓴다"), m_listSection);
    VeskStyle::follow(m_overwrite, [box = m_overwrite] {
        box->setFont(VeskFont::scaled(12));
        VeskStyle::setTextColor(box, VeskPalette::inkSecondary());
    });
    list->addWidget(m_overwrite);
    column->addWidget(m_listSection);
    column->addStretch(1);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    m_duplicates = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkTertiary, this);
    bottom->addWidget(m_duplicates);
    bottom->addStretch(1);
    m_cancelButton = new VeskOutlineButton(tr("취소"), false, 30, this);
    m_registerButton = new VeskOutlineButton(tr("등록"), false, 30, this);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_registerButton, &QAbstractButton::clicked, this, &KeyVaultFolderImportView::registerKeys);
    bottom->addWidget(m_cancelButton);
    bottom->addWidget(m_registerButton);
    column->addLayout(bottom);

    connect(m_issuerField, &QLineEdit::textChanged, this, &KeyVaultFolderImportView::refresh);
    // The Issuer ID is prefilled when the sheet appears, replacing whatever the field held.
    m_issuerField->setText(KeyVault::firstAppleIssuerID(*m_services.defaults));
    VeskStyle::follow(this);
    refresh();
}

void KeyVaultFolderImportView::chooseFolder(const QString &folder) {
    if (m_folder && *m_folder == folder)
        return;
    m_folder = folder;
    m_found = KeyVault::scanFolder(folder, *m_services.defaults);
    m_hasScanned = true;
    rebuildList();
    refresh();
}

bool KeyVaultFolderImportView::canRegister() const {
    if (m_found.isEmpty())
        return false;
    const bool anyApple = std::any_of(m_found.cbegin(), m_found.cend(),
                                      [](const KeyVault::Found &f) { return f.kind == KeyVaultEntry::Kind::appleP8; });
    if (!anyApple)
        return true;
    return !TextRules::trimmed(m_issuerField->text(), TextRules::TrimSet::spacesAndTabs).isEmpty();
}

void KeyVaultFolderImportView::registerKeys() {
    if (!canRegister())
        return;
    QList<KeyVault::Found> chosen;
    for (const KeyVault::Found &key : std::as_const(m_found))
        if (m_overwrite->isChecked() || !key.alreadyRegistered)
            chosen << key;
    const KeyVault::BatchReport report =
        KeyVault::importFound(chosen, m_issuerField->text(), *m_services.defaults, *m_services.backend);
    if (m_onFinish)
        m_onFinish(report);
    accept();
}

void KeyVaultFolderImportView::rebuildList() {
    LayoutEmptying::empty(m_rows, LayoutEmptying::Disposal::now);
    for (const KeyVault::Found &key : std::as_const(m_found))
        m_rows->addWidget(new FoundRow(key, m_rows->parentWidget()));
    m_rows->addStretch(1);
}

void KeyVaultFolderImportView::refresh() {
    m_folderLabel->setText(m_folder ? *m_folder : tr("폴더를 고르지 않았습니다"));
    m_folderLabel->setColor(m_folder ? VeskColor::ink : VeskColor::inkTertiary);
    m_emptyNotice->setVisible(m_found.isEmpty() && m_hasScanned);
    m_listSection->setVisible(!m_found.isEmpty());
    m_foundCount->setText(tr("찾은 키 %n개", nullptr, int(m_found.size())));
    m_issuerSection->setVisible(std::any_of(m_found.cbegin(), m_found.cend(),
                                            [](const KeyVault::Found &f) { return f.kind == KeyVaultEntry::Kind::appleP8; }));
    const auto duplicates = std::count_if(m_found.cbegin(), m_found.cend(), [](const KeyVault::Found &f) { return f.alreadyRegistered; });
    m_duplicates->setVisible(!m_found.isEmpty());
    m_duplicates->setText(tr("중복 %n개", nullptr, int(duplicates)));
    m_registerButton->setEnabled(canRegister());
}

void KeyVaultFolderImportView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::canvas());
}
