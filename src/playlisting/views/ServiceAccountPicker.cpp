#include "playlisting/views/ServiceAccountPicker.h"

#include "base/TextRules.h"
#include "credentials/KeyVault.h"
#include "credentials/KeyVaultMaterial.h"
#include "jobspec/PlayPublishConfig.h"
#include "kit/KitText.h"
#include "platform/Defaults.h"
#include "platform/Keychain.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskSymbolButton.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The chosen key's box: the surface colour, a hairline outline and rounded corners.
class KeyBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        VeskStyle::fillAndStroke(p, VeskStyle::rounded(shape, 7), VeskPalette::surface(),
                                 VeskPalette::resolve(VeskColor::hairline), 1);
    }
};

// The chevron that opens the key menu: a 16-point hit square with nothing of the style's frame.
class MenuChevron : public QToolButton {
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override { return {16, 16}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double side = VeskSymbol::sideFor(10);
        VeskSymbol::paint(p, QStringLiteral("chevron.down"),
                          QRectF((width() - side) / 2, (height() - side) / 2, side, side),
                          VeskPalette::resolve(VeskColor::inkSecondary, isDown() ? 0.6 : 1.0), QFont::DemiBold);
    }
};

QString defaultChooseFile(QWidget *parent) {
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(ServiceAccountPicker::tr("JSON (*.json)"));
    dialog.setWindowTitle(ServiceAccountPicker::tr("Google Cloud 콘솔에서 내려받은 서비스 계정 JSON 키를 선택하세요 (%1에 "
                                                       "넣어 두며 원본 파일은 그대로 둡니다)")
                              .arg(Keychain::shortName()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

ServiceAccountPicker::ServiceAccountPicker(const PlayStoreReleaseParts &parts, ChooseFile chooseFile, QWidget *parent)
    : QWidget(parent), m_parts(parts), m_chooseFile(chooseFile ? std::move(chooseFile) : defaultChooseFile) {
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(6);

    m_menuButton = new MenuChevron(this);
    m_menuButton->setObjectName(QStringLiteral("serviceAccountMenu"));
    m_menuButton->setCursor(Qt::PointingHandCursor);
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setToolTip(tr("등록된 키"));
    m_menuButton->setAccessibleName(m_menuButton->toolTip());
    m_menuButton->setFixedSize(16, 16);
    m_menu = new QMenu(m_menuButton);
    // The vault may have changed since the last look: the items are made when the menu opens.
    connect(m_menu, &QMenu::aboutToShow, this, &ServiceAccountPicker::rebuild);
    m_menuButton->setMenu(m_menu);

    auto *clear = VeskSymbolButton::make(QStringLiteral("xmark.circle"), 12, QFont::Normal, true, tr("선택 해제"),
                                         [this] { clearSelection(); });
    clear->setObjectName(QStringLiteral("serviceAccountClear"));
    m_clear = clear;

    connect(&m_parts.listing, &PlayStoreReleaseListing::appChanged, this, &ServiceAccountPicker::rebuild);
    connect(&m_parts.status, &PlayStoreReleaseStatus::statusChanged, this, &ServiceAccountPicker::rebuild);
    connect(&m_parts.listing.defaults(), &Defaults::changed, this, [this](const QString &key) {
        if (key == KeyVault::entriesKey)
            rebuild();
    });
    rebuild();
}

QList<KeyVaultEntry> ServiceAccountPicker::serviceAccountEntries() const {
    QList<KeyVaultEntry> entries;
    for (const KeyVaultEntry &entry : KeyVault::loadEntries(m_parts.listing.defaults()))
        if (entry.kind == KeyVaultEntry::Kind::googleServiceAccount)
            entries << entry;
    return entries;
}

std::optional<KeyVaultEntry> ServiceAccountPicker::selectedEntry() const {
    const QString id = m_parts.listing.config().serviceAccountEntryID;
    for (const KeyVaultEntry &entry : serviceAccountEntries())
        if (entry.id == id)
            return entry;
    return std::nullopt;
}

std::pair<QString, VeskTint> ServiceAccountPicker::storageLabel(const KeyVaultEntry &entry) {
    using A = KeyVaultMaterial::Availability;
    switch (KeyVaultMaterial::availability(entry, KeyVault::sharedBackend())) {
    case A::sourceFile: return {tr("원본 파일"), VeskColor::ok};
    case A::inKeychain: return {tr("%1에 있음").arg(Keychain::shortName()), VeskColor::ok};
    case A::keychainMissing: return {tr("키 없음"), VeskColor::bad};
    case A::keychainUnanswered:
        return {KeyVault::storageBadgeText(KeyVault::StorageState::unanswered), VeskColor::warn};
    case A::notStored: return {tr("등록 필요"), VeskColor::ok};
    }
    return {};
}

void ServiceAccountPicker::addKeyFile() {
    const QString path = m_chooseFile(this);
    if (path.isEmpty())
        return;
    m_parts.listing.chooseServiceAccountFile(path);
}

void ServiceAccountPicker::clearSelection() {
    m_parts.listing.clearServiceAccount();
}

void ServiceAccountPicker::rebuild() {
    const PlayPublishConfig &config = m_parts.listing.config();
    const QList<KeyVaultEntry> entries = serviceAccountEntries();
    const std::optional<KeyVaultEntry> selected = selectedEntry();

    // The menu is made afresh only while it is closed: a redraw never pulls it from under the user.
    if (!m_menu->isVisible() || sender() == m_menu) {
        m_menu->clear();
        for (const KeyVaultEntry &entry : entries) {
            QAction *action = m_menu->addAction(KitText::menuText(entry.displayName()));
            if (entry.id == config.serviceAccountEntryID)
                action->setIcon(VeskSymbol::icon(QStringLiteral("checkmark"), VeskPalette::ink()));
            const QString id = entry.id;
            connect(action, &QAction::triggered, this, [this, id] { m_parts.listing.useServiceAccount(id); });
        }
        m_menu->addSeparator();
        connect(m_menu->addAction(tr("JSON 파일에서 키 추가…")), &QAction::triggered, this, &ServiceAccountPicker::addKeyFile);
    }

    QStringList tags;
    if (selected)
        tags << (selected->googleProjectID.isEmpty() ? tr("서비스 계정") : selected->googleProjectID)
             << storageLabel(*selected).first;
    // Without a choice the field says what a click does: the vault's keys come first, a file only
    // when the vault holds none.
    const QString fieldText = selected ? QString()
                              : entries.isEmpty() ? tr("서비스 계정 JSON 파일 고르기…")
                                                  : tr("키 보관함의 키 %n개 중에서 고르세요", nullptr, int(entries.size()));
    const bool sameCurrent = m_current && tags == m_tagTexts && (selected.has_value() == !m_tagTexts.isEmpty())
                             && (!selected || m_current->property("entryName").toString() == selected->displayName())
                             && m_current->property("fieldText").toString() == fieldText;
    if (!sameCurrent) {
        m_tagTexts = tags;
        delete m_current;
        if (selected) {
            auto *box = new KeyBox(this);
            box->setProperty("entryName", selected->displayName());
            box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            VeskStyle::fitHeight(box, 44);
            auto *lines = new QVBoxLayout(box);
            lines->setContentsMargins(10, 4, 10, 4);
            lines->setSpacing(2);
            auto *name = new VeskLabel(selected->displayName(), 12, QFont::Normal, VeskColor::ink);
            name->setElide(Qt::ElideRight);
            lines->addWidget(name);
            auto *tagRow = new QHBoxLayout;
            tagRow->setSpacing(6);
            tagRow->addWidget(new VeskTag(tags[0], VeskColor::inkSecondary));
            const std::pair<QString, VeskTint> storage = storageLabel(*selected);
            tagRow->addWidget(new VeskTag(storage.first, storage.second));
            tagRow->addStretch(1);
            lines->addLayout(tagRow);
            m_current = box;
        } else {
            auto *field = new FileInputField(fieldText, true, this);
            field->setProperty("fieldText", fieldText);
            if (entries.isEmpty()) {
                connect(field, &FileInputField::activated, this, &ServiceAccountPicker::addKeyFile);
            } else {
                connect(field, &FileInputField::activated, this,
                        [this, field] { m_menu->popup(field->mapToGlobal(QPoint(0, field->height() + 2))); });
            }
            m_current = field;
        }
        m_current->setObjectName(QStringLiteral("serviceAccountCurrent"));
        m_row->insertWidget(0, m_current, 1);
        if (m_row->indexOf(m_menuButton) < 0) {
            m_row->addWidget(m_menuButton, 0, Qt::AlignVCenter);
            m_row->addWidget(m_clear, 0, Qt::AlignVCenter);
        }
    }
    m_clear->setVisible(!config.serviceAccountEntryID.isEmpty()
                        || !TextRules::trimmed(config.serviceAccountPath, TextRules::TrimSet::whitespaceAndNewlines).isEmpty());
}
