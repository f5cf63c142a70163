#pragma once

#include "portal/views/ProfileSheetParts.h"

#include <QSet>

class QStackedLayout;

// The sheet in which one portal profile is deleted and made again with the chosen certificates
// and devices: the choices with a summary of what changes, then the five steps and the outcome.
// Draws the controller's state only; showing it reads the old profile once while nothing is read.
class ProfileRegenerateSheet : public PortalSheet {
    Q_OBJECT
public:
    ProfileRegenerateSheet(ProfileRegenerateController &controller, QSet<QString> identityFingerprints,
                           QWidget *parent);

    QString title() const override;
    // Whether the profile carries devices: the old profile's description, else its type.
    bool kindCarriesDevices() const;
    // "3 →", "4", "+1", "−0"-less: the values of the summary rows as shown.
    QStringList deviceChangeValues() const;
    QStringList expiryChangeValues() const;
    QStringList certificateChangeValues() const;
    // The current page of the content area: "loading", "loadFailed", "choices" or "progress".
    QString contentPage() const;

protected:
    Stage stage() const override;
    void refreshPages() override;
    void refreshFooter() override;

private:
    void refreshChoices();
    void refreshProgress();
    QWidget *summaryRow(const QString &label, const QStringList &values, QWidget *parent) const;

    ProfileRegenerateController &m_controller;
    QSet<QString> m_fingerprints;
    QWidget *m_choices = nullptr;
    QWidget *m_progress = nullptr;
};
