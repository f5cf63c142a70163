#pragma once

#include "base/IPAProvisioningProfile.h"
#include "base/ProfileCertKind.h"
#include "kit/VeskPalette.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QMutex>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <tuple>
#include <utility>

class ProfileLibraryController;
class QGridLayout;
struct TeamSummary;

// The small pieces the profile library's screens share: the filter chips and the two chip bars
// of the sidebar, the status buttons, the drop collector and the day texts of the panes.

// One selectable chip: title, an optional second line and a count. Selected it is filled with its
// tint; idle it carries a faint tinted fill and outline.
class FilterChip : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected)
public:
    struct Look {
        QString title;
        int count = 0;
        bool isSelected = false;
        VeskTint tint = VeskColor::accent;
        std::optional<QString> subtitle;
        std::optional<VeskTint> subtitleColor; // the tint when none
        double horizontalPadding = 10;
    };

    explicit FilterChip(Look look, QWidget *parent = nullptr);
    const Look &look() const { return m_look; }
    bool isSelected() const { return m_look.isSelected; }
    // The subtitle as drawn: none for an empty one.
    bool showsSubtitle() const { return m_look.subtitle && !m_look.subtitle->isEmpty(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The width its title and subtitle take at their full size, padding included.
    double naturalWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};

// Chips in columns of equal width, whatever their number: three (or mostColumns) while every
// chip's title fits its column at its full size, else fewer down to one, so a team's name or a
// kind is shrunk and cut only where one column is too narrow for it. The chips of a row share the
// height of the tallest.
class FilterChipGrid : public QWidget {
    Q_OBJECT
public:
    explicit FilterChipGrid(QWidget *parent = nullptr, int mostColumns = 3);
    // Replaces the chips; the grid owns them.
    void setChips(const QList<QWidget *> &chips);
    QList<QWidget *> chips() const { return m_chips; }
    int columns() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int columnsFor(int width) const;
    void arrange(int columns);

    QGridLayout *m_grid;
    QList<QWidget *> m_chips;
    int m_mostColumns;
    int m_columns;
};

// One chip per team of the installed profiles, the all-teams chip first; a click chooses the team.
class TeamTabBar : public QWidget {
    Q_OBJECT
public:
    explicit TeamTabBar(ProfileLibraryController &library, QWidget *parent = nullptr);
    void refresh();
    QList<FilterChip *> chips() const;
    static QString helpText(const TeamSummary &summary);

private:
    ProfileLibraryController &m_library;
    FilterChipGrid *m_grid;
    // The profiles and the chosen team the chips were made for.
    std::optional<std::pair<qint64, QString>> m_shown;
};

// The chip of one certificate kind; an empty id stands for all kinds.
struct CertKindChipItem {
    QString id;
    QString label;
    std::optional<ProfileCertKind> kind;
};

// One chip per certificate kind (no wildcard chip), counting the chosen team's profiles.
class CertKindTabBar : public QWidget {
    Q_OBJECT
public:
    explicit CertKindTabBar(ProfileLibraryController &library, QWidget *parent = nullptr);
    void refresh();
    QList<FilterChip *> chips() const;
    static QList<CertKindChipItem> items();

private:
    ProfileLibraryController &m_library;
    FilterChipGrid *m_grid;
    // The profiles, the chosen team and the chosen kind the chips were made for.
    std::optional<std::tuple<qint64, QString, QString>> m_shown;
};

// The colour of a kind's chips and badges; the accent for all kinds.
VeskColor certKindTint(std::optional<ProfileCertKind> kind);

// A status filter button of the sidebar: filled with its tint when chosen, on the inset fill
// otherwise, dimmed while pressed.
class StatusFilterButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected)
public:
    StatusFilterButton(const QString &title, VeskTint tint, QWidget *parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskTint m_tint;
    bool m_selected = false;
};

// The files of one drop onto the library, each once, in the order they arrived. Safe to fill from
// any thread.
class DroppedProfileURLs {
public:
    void append(const QString &path);
    QStringList snapshot() const;

private:
    mutable QMutex m_lock;
    QStringList m_storage;
};

namespace LibraryTexts {
// The days-left tile: "—" without an expiry, "만료됨" once the day has passed, else the days and
// "일", red while a profile of the package is expiring soon.
std::pair<QString, VeskColor> daysLeftText(int days, bool noExpiry, const QList<IPAProvisioningProfile> &profiles,
                                           const QDateTime &now);
// "yyyy-MM-dd", or "—".
QString dateText(const std::optional<QDateTime> &date);
// Whole calendar days from today to the day of date, negative once it has passed.
int daysBetween(const QDateTime &now, const QDateTime &date);
} // namespace LibraryTexts
