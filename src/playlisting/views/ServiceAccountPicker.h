#pragma once

#include "credentials/KeyVaultEntry.h"
#include "kit/VeskPalette.h"
#include "playlisting/PlayStoreReleaseParts.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QHBoxLayout;
class QMenu;
class QToolButton;

// The Google service-account key the Play window uses: the chosen vault key with its project and
// where its body is kept, a menu of the vault's service-account keys with "키 추가…", and a button
// that clears the choice. Everything goes through the controller's publish settings, which are
// saved at once; the list of keys is read from the vault afresh on every redraw.
class ServiceAccountPicker : public QWidget {
    Q_OBJECT
public:
    // Asks the user for a JSON key file; empty when cancelled.
    using ChooseFile = std::function<QString(QWidget *parent)>;

    explicit ServiceAccountPicker(const PlayStoreReleaseParts &parts, ChooseFile chooseFile = {},
                                  QWidget *parent = nullptr);

    // The vault's service-account keys, in stored order.
    QList<KeyVaultEntry> serviceAccountEntries() const;
    // The vault key the settings name; none for a deleted one or a file chosen by path.
    std::optional<KeyVaultEntry> selectedEntry() const;
    // The storage tag of a vault key: its text and colour.
    static std::pair<QString, VeskTint> storageLabel(const KeyVaultEntry &entry);

    void addKeyFile();
    void clearSelection();

    QMenu *menu() const { return m_menu; }
    QToolButton *menuButton() const { return m_menuButton; }
    QWidget *clearButton() const { return m_clear; }
    // The selected key's box, or the empty file field.
    QWidget *current() const { return m_current; }
    QStringList tagTexts() const { return m_tagTexts; }

private:
    void rebuild();

    PlayStoreReleaseParts m_parts;
    ChooseFile m_chooseFile;
    QHBoxLayout *m_row = nullptr;
    QWidget *m_current = nullptr;
    QToolButton *m_menuButton = nullptr;
    QMenu *m_menu = nullptr;
    QWidget *m_clear = nullptr;
    QStringList m_tagTexts;
};
