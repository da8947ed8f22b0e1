// Every dialog's help button and F1 open the help at its contents through the one help request, F1 from whichever
// control has the keyboard; without the help file they say where it was looked for.
#include "dialogs/Champ.h"
#include "dialogs/ConfigInstrument.h"
#include "dialogs/Dispositif.h"
#include "dialogs/DistanceDeltaFun.h"
#include "dialogs/DistanceDun.h"
#include "dialogs/Etoiles.h"
#include "dialogs/Homothetie.h"
#include "dialogs/Index.h"
#include "dialogs/IndexCalcul.h"
#include "dialogs/OculaireChoix.h"
#include "dialogs/Optimisation.h"
#include "dialogs/Position.h"
#include "dialogs/Preferences.h"
#include "dialogs/Propos.h"
#include "dialogs/Ross.h"
#include "dialogs/Unique.h"

#include "FenetreReglages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TDialogue
{
    const char* Nom;
    std::function<std::unique_ptr<QDialog>()> Cree;
    // The help button, none for the dialogs that have only F1.
    std::function<QPushButton*(QDialog&)> BoutonAide;
};

template <typename TForme>
std::function<QPushButton*(QDialog&)> Bouton(QPushButton* TForme::*bouton)
{
    return [bouton](QDialog& d) { return static_cast<TForme&>(d).*bouton; };
}

template <typename TForme>
std::unique_ptr<QDialog> Cree()
{
    return std::make_unique<TForme>();
}

const TDialogue Dialogues[] = {
    {"Homothétie", Cree<THomothetieForm>, Bouton(&THomothetieForm::ButtonAide)},
    {"Ross", Cree<TRossForm>, Bouton(&TRossForm::ButtonAide)},
    {"Oculaire", Cree<TOculaireChoixForm>, Bouton(&TOculaireChoixForm::HelpBtn)},
    {"Teintes des verres", Cree<TDispositifForm>, Bouton(&TDispositifForm::ButtonAide)},
    {"Couleurs de l'instrument", Cree<TConfigInstrumentForm>, Bouton(&TConfigInstrumentForm::BoutonAide)},
    {"Préférences", Cree<TPreferencesForm>, Bouton(&TPreferencesForm::ButtonAide)},
    {"Distance de départ", Cree<TDistanceDunForm>, Bouton(&TDistanceDunForm::ButtonAide)},
    {"Décalage de départ", Cree<TDistanceDeltaFunForm>, Bouton(&TDistanceDeltaFunForm::ButtonAide)},
    {"Position du dispositif", Cree<TPositionForm>, nullptr},
    {"Catalogue des verres", Cree<TIndicesForm>, nullptr},
    {"Analyse du champ", Cree<TChampForm>, nullptr},
    {"Etoiles multiples", Cree<TEtoilesForm>, nullptr},
    {"Etoile unique", Cree<TUniqueForm>, nullptr},
    {"Optimisation des diamètres", Cree<TOptimisationForm>, nullptr},
    {"A propos", [] { return std::make_unique<TAboutBox>("3.3.0"); }, nullptr},
};

class AideDialogues : public FenetreReglages
{
protected:
    void SetUp() override
    {
        FenetreReglages::SetUp();
        // The catalogue's file is made before its window, so that no creation message comes with it.
        std::remove(FichierIndices().c_str());
        Services.Question.Repond(ReponseOk);
        VerifieCatalogue();
        Services.Question.Posees.clear();
    }

    // F1 pressed in `controle`: the key goes to the control first and reaches the dialog only if the control
    // leaves it.
    static void F1(QWidget* controle)
    {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(controle, &f1);
    }

    // The button, then F1 on the dialog itself.
    static void DemandeLAide(QDialog& dialogue, const TDialogue& d)
    {
        if (d.BoutonAide)
            d.BoutonAide(dialogue)->click();
        F1(&dialogue);
    }

    // Every control of the dialog that can have the keyboard.
    static std::vector<QWidget*> Controles(QDialog& dialogue)
    {
        std::vector<QWidget*> controles;
        for (QWidget* w : dialogue.findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(&dialogue) && w->isEnabledTo(&dialogue))
                controles.push_back(w);
        return controles;
    }
};

TEST_F(AideDialogues, AideEtF1OuvrentLeSommaire)
{
    for (const TDialogue& d : Dialogues)
    {
        SCOPED_TRACE(d.Nom);
        const auto dialogue = d.Cree();
        int avant = Services.Aide.Sommaires;
        DemandeLAide(*dialogue, d);
        EXPECT_EQ(Services.Aide.Sommaires - avant, d.BoutonAide ? 2 : 1);

        const std::vector<QWidget*> controles = Controles(*dialogue);
        EXPECT_FALSE(controles.empty());
        for (QWidget* controle : controles)
        {
            SCOPED_TRACE(controle->metaObject()->className());
            avant = Services.Aide.Sommaires;
            F1(controle);
            EXPECT_EQ(Services.Aide.Sommaires - avant, 1);
        }
        EXPECT_TRUE(Services.Aide.Rubriques.empty());
        EXPECT_TRUE(Services.Question.Posees.empty());
    }
}

TEST_F(AideDialogues, SansFichierDAideLeMessageDonneLeChemin)
{
    Services.Aide.Present = false;
    Services.Aide.Chemin = "/usr/lib/quivane/aide/Quivane.html";
    for (const TDialogue& d : Dialogues)
    {
        SCOPED_TRACE(d.Nom);
        const auto dialogue = d.Cree();
        Services.Question.Posees.clear();
        const int messages = d.BoutonAide ? 2 : 1;
        for (int i = 0; i < messages; ++i)
            Services.Question.Repond(ReponseOk);
        DemandeLAide(*dialogue, d);
        ASSERT_EQ(Services.Question.Posees.size(), static_cast<std::size_t>(messages));
        for (const TQuestion& q : Services.Question.Posees)
        {
            EXPECT_EQ(q.Ligne1, "Le fichier d'aide est introuvable !");
            EXPECT_EQ(q.Ligne2, Services.Aide.Chemin);
        }
    }
    EXPECT_EQ(Services.Aide.Sommaires, 0);
}

} // namespace
