// Texts of the settings dialogs that once read wrong: the lens-device drawing window's title, the instrument drawing
// window's heading, and the index step of the preferences, which has no unit.
#include "dialogs/ConfigInstrument.h"
#include "dialogs/Dispositif.h"
#include "dialogs/Preferences.h"

#include "FenetreReglages.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Libelles = FenetreReglages;

std::vector<std::string> TextesDesLibelles(const QWidget& fenetre)
{
    std::vector<std::string> textes;
    for (const QLabel* libelle : fenetre.findChildren<QLabel*>())
        textes.push_back(libelle->text().toStdString());
    return textes;
}

bool Contient(const std::vector<std::string>& textes, const std::string& texte)
{
    return std::find(textes.begin(), textes.end(), texte) != textes.end();
}

// The texts of the row that holds `boite`, left to right.
std::vector<std::string> Rangee(const QWidget& fenetre, const QWidget* boite)
{
    for (const QBoxLayout* rangee : fenetre.findChildren<QBoxLayout*>())
    {
        if (rangee->indexOf(boite) < 0)
            continue;
        std::vector<std::string> textes;
        for (int i = 0; i < rangee->count(); ++i)
            if (const auto* libelle = qobject_cast<const QLabel*>(rangee->itemAt(i)->widget()))
                textes.push_back(libelle->text().toStdString());
        return textes;
    }
    return {};
}

} // namespace

TEST_F(Libelles, TitreEnTeteEtUniteDesReglagesDeDessinEtDesIncrements)
{
    const TDispositifForm dispositif;
    EXPECT_EQ(dispositif.windowTitle().toStdString(), "Quivane - Configuration du schéma du dispositif");

    const TConfigInstrumentForm instrument;
    EXPECT_EQ(instrument.windowTitle().toStdString(), "Quivane - Configuration du schéma de l'instrument");
    EXPECT_TRUE(Contient(TextesDesLibelles(instrument), "Teinte des composants dans le schéma de l'instrument"));

    const TPreferencesForm preferences;
    EXPECT_EQ(Rangee(preferences, preferences.IncrementN),
              (std::vector<std::string>{"Incrément / Indices de réfraction =", ""}));
    // Its neighbours keep theirs.
    EXPECT_EQ(Rangee(preferences, preferences.IncrementDia),
              (std::vector<std::string>{"Incrément / Diamètre =", "mm"}));
}
