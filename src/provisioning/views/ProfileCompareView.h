#pragma once

#include "provisioning/ProfileDiff.h"

#include <QWidget>

#include <optional>

class ProfileLibraryController;
class QScrollArea;

// The "프로파일 비교" sheet: the two picked profiles side by side — which of the eleven values
// differ, the devices and certificates only one of them has, how their entitlements differ —
// with a copy button per group. Rebuilt from the library whenever it changes.
class ProfileCompareView : public QWidget {
    Q_OBJECT
public:
    explicit ProfileCompareView(ProfileLibraryController &library, QWidget *parent = nullptr);

    std::optional<ProfileDiff> diff() const;
    // The header's summary, "차이 없음" or the counts; empty without a comparison.
    QString summaryText() const;
    // The most a group list takes at the current text size; a longer one scrolls.
    static int groupListCap();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rebuild();
    QWidget *buildHeader();
    QWidget *buildBody(const ProfileDiff &diff);
    QWidget *buildMissing();
    QWidget *setCard(const QString &title, const ProfileDiff::SetDiff &set, bool fixedWidth,
                     const QMap<QString, QString> &labels);
    QWidget *entitlementCard(const ProfileDiff &diff);

    ProfileLibraryController &m_library;
    bool m_queued = false;
    QWidget *m_root = nullptr;
};
