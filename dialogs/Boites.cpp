// The edit boxes of the settings dialogs.
#include "dialogs/Boites.h"

#include "dialogs/BoiteErreur.h"
#include "dialogs/ReglagesCommuns.h"
#include "platform/Bip.h"

#include <QDialog>
#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>

// Only an unreadable entry beeps. Both refusals show their message in the error box before the
// validator's text is put in the box, so the box is right once the error box closes. Ignore and
// Inchange leave the box as typed.
void MontreValidation(QLineEdit* boite, const TValidationBoite& validation)
{
    switch (validation.Issue)
    {
    case TIssueValidation::Illisible:
        MessageBeep(BipDefaut);
        AfficheErreur(validation.Message);
        boite->setText(QString::fromStdString(validation.Texte));
        break;
    case TIssueValidation::Refuse:
        AfficheErreur(validation.Message);
        boite->setText(QString::fromStdString(validation.Texte));
        break;
    case TIssueValidation::Stocke: boite->setText(QString::fromStdString(validation.Texte)); break;
    case TIssueValidation::Ignore:
    case TIssueValidation::Inchange: break;
    }
}

void MontreEntier(QLineEdit* boite, int valeur, int longueur)
{
    MontreTexte(boite, std::to_string(valeur), longueur);
}

void MontreTexte(QLineEdit* boite, const std::string& texte, int longueur)
{
    const QString t = QString::fromStdString(texte);
    // The limit is never below the text's own length, because QLineEdit cuts a text longer than
    // its maximum. With longueur 3 and the value 12345 the limit becomes 5.
    boite->setMaxLength(std::max(longueur, static_cast<int>(t.size())));
    boite->setText(t);
}

bool QuitteLaBoite(const QEvent* evenement)
{
    if (evenement->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason raison = static_cast<const QFocusEvent*>(evenement)->reason();
    // Activating another window, opening a popup or using the menu bar also take the focus away,
    // but only for a while, so these reasons don't count as leaving.
    return raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason && raison != Qt::MenuBarFocusReason;
}

void FixeTaille(QDialog* fenetre, QLayout* disposition, int largeur)
{
    // A layout holding word-wrapped labels reports its height for a given width, so it is asked at
    // this width. Other layouts give their size hint. Either way the height is never below the
    // layout's minimum.
    const int hauteur = disposition->hasHeightForWidth() ? disposition->totalHeightForWidth(largeur)
                                                         : disposition->totalSizeHint().height();
    fenetre->setFixedSize(largeur, std::max(hauteur, disposition->totalMinimumSize().height()));
}
