// The configuration file "Quivane.ini": window geometry, the backup option and the recent files, 17 lines by position.
#include "app/Configuration.h"

#include "app/Etat.h"
#include "app/Messages.h"
#include "app/Texte.h"
#include "editing/EtatEdition.h"
#include "editing/Nombres.h"
#include "optics/Modele.h"
#include "platform/Services.h"

#include <algorithm>

namespace {

// Height given to a window whose stored height exceeds the screen's.
constexpr int HauteurFenetreTropHaute = 830;
// A stored left or top position within 20 pixels of the screen's right or bottom edge is reset to
// 0.
constexpr int MargeEcran = 20;
constexpr int LargeurParDefaut = 820;
constexpr int HauteurParDefaut = 1050;

// Relies on LitEntier setting the shared flag EtatSaisie.ErreurLecture, so a line that is not an
// integer yields none instead of a value.
std::optional<int> LitEntierConfiguration(const std::string& texte)
{
    const int valeur = LitEntier(texte);
    if (EtatSaisie.ErreurLecture)
        return std::nullopt;
    return valeur;
}

}

// Lines are read by position: 1 is the header, 2 to 6 are integers, 7 is the backup option, and
// the recent files come after. A missing or unreadable line sets Erreur. After that, the later
// geometry values are not stored in lue, and the recent-file loop does not run.
TConfigurationLue LitConfiguration(const std::vector<std::string>& lignes, TEcran ecran)
{
    TConfigurationLue lue;
    std::size_t suivante = 0;
    const auto lit = [&]() -> std::optional<std::string> {
        if (suivante >= lignes.size())
            return std::nullopt;
        return lignes[suivante++];
    };

    const auto entete = lit();
    // The header must contain "Quivane 3" from its second character, which skips the '[' that
    // LignesConfiguration writes; "[Quivane 3.2]" passes. Taking the start as min(1, size) keeps
    // substr in range on an empty line.
    if (!entete || entete->substr(std::min<std::size_t>(1, entete->size()), 9) != "Quivane 3")
        lue.Erreur = true;

    for (int ligne = 2; ligne <= 6; ++ligne)
    {
        const auto texte = lit();
        const auto nombre = texte ? LitEntierConfiguration(SupprimeBlancsFin(*texte)) : std::nullopt;
        if (!nombre)
        {
            lue.Erreur = true;
            continue;
        }
        int valeur = *nombre;
        std::optional<int>* cible = nullptr;
        switch (ligne)
        {
        case 2:
            Etat.EtatFenetreLu = valeur;
            cible = &lue.EtatFenetre;
            break;
        case 3:
            // A width of 1920 on a 1600-pixel screen becomes 1600.
            valeur = std::min(valeur, ecran.Largeur);
            Etat.LargeurVisible = valeur;
            cible = &lue.Largeur;
            break;
        case 4:
            // A height above the screen's becomes 830, not the screen height.
            if (valeur > ecran.Hauteur)
                valeur = HauteurFenetreTropHaute;
            Etat.HauteurVisible = valeur;
            cible = &lue.Hauteur;
            break;
        // On a 1600-pixel screen a left of 1590 exceeds 1580 and becomes 0.
        case 5:
            if (valeur > ecran.Largeur - MargeEcran)
                valeur = 0;
            cible = &lue.Gauche;
            break;
        default:
            if (valeur > ecran.Hauteur - MargeEcran)
                valeur = 0;
            cible = &lue.Haut;
            break;
        }
        // The Etat fields above are set even after an error; only lue's values are held back, so
        // the caller then keeps its own.
        if (!lue.Erreur)
            *cible = valeur;
    }

    const auto sauvegarde = lit();
    if (sauvegarde)
        Etat.CopieSauvegarde = SupprimeBlancsFin(*sauvegarde) == "backup";
    else
        lue.Erreur = true;

    for (int k = 1; k <= NombreFichiersRecents && !lue.Erreur; ++k)
    {
        const auto chemin = lit();
        if (!chemin)
            lue.Erreur = true;
        else
            Etat.FichiersRecents[k] = *chemin;
    }
    return lue;
}

// Writes lines in the order LitConfiguration reads them. A window state of 2 is kept, 1 is
// replaced by the state read at startup, and any other value becomes 0.
std::vector<std::string> LignesConfiguration(const TGeometrieFenetre& fenetre)
{
    int etat = 0;
    if (fenetre.EtatFenetre == 2)
        etat = 2;
    else if (fenetre.EtatFenetre == 1)
        etat = Etat.EtatFenetreLu;
    std::vector<std::string> lignes{
        "[Quivane " + Etat.NumeroVersion + "]",
        std::to_string(etat),
        std::to_string(fenetre.Largeur),
        std::to_string(fenetre.Hauteur),
        std::to_string(std::max(fenetre.Gauche, 0)),
        std::to_string(std::max(fenetre.Haut, 0)),
        Etat.CopieSauvegarde ? "backup" : "pas de backup",
    };
    for (int k = 1; k <= NombreFichiersRecents; ++k)
        lignes.push_back(Etat.FichiersRecents[k]);
    return lignes;
}

// Keeps the current left position, and the current width on a screen no wider than 820. On a
// 1200-pixel screen the height is 1188; on a 900-pixel screen it is min(1050, 891) = 891. Also
// resets the layout flags and the print settings.
TGeometrieFenetre FenetreParDefaut(TEcran ecran, TGeometrieFenetre actuelle)
{
    TGeometrieFenetre fenetre = actuelle;
    fenetre.EtatFenetre = 0;
    if (ecran.Largeur > LargeurParDefaut)
        fenetre.Largeur = LargeurParDefaut;
    // A window taller than its screen would hide its status bar: on a short screen 99 % of it, as on a tall one.
    const int hauteurEcran = ecran.Hauteur * 99 / 100;
    fenetre.Hauteur = ecran.Hauteur > HauteurParDefaut ? hauteurEcran : std::min(HauteurParDefaut, hauteurEcran);
    fenetre.Haut = 5;
    Etat.LargeurVisible = LargeurParDefaut;
    Edition.InstrumentDeveloppe = false;
    Edition.DispositifDeveloppe = true;
    Reglages.ImpressionFondNoir = true;
    Reglages.ImpressionCouleur = false;
    return fenetre;
}

// Clamps the frame onto the screen, then removes the margins, with at least 1 pixel kept each way.
// A frame 1000 wide at left -50 on a screen 800 wide from 0 becomes 800 wide at 0; with 8-pixel
// side margins the inside is 784 wide at 8.
TGeometrieFenetre InterieurDansEcran(const TGeometrieFenetre& cadre, const TMargesCadre& marges, const TEcran& ecran)
{
    const int largeur = std::min(cadre.Largeur, ecran.Largeur);
    const int hauteur = std::min(cadre.Hauteur, ecran.Hauteur);
    const int gauche = std::clamp(cadre.Gauche, ecran.Gauche, ecran.Gauche + ecran.Largeur - largeur);
    const int haut = std::clamp(cadre.Haut, ecran.Haut, ecran.Haut + ecran.Hauteur - hauteur);
    TGeometrieFenetre interieur = cadre;
    interieur.Largeur = std::max(1, largeur - marges.Gauche - marges.Droite);
    interieur.Hauteur = std::max(1, hauteur - marges.Haut - marges.Bas);
    interieur.Gauche = gauche + marges.Gauche;
    interieur.Haut = haut + marges.Haut;
    return interieur;
}

// None when the folder is unusable, there is no file service, the file is absent, or the open
// fails; otherwise every line of the file.
std::optional<std::vector<std::string>> LitFichierConfiguration()
{
    if (!Etat.DossierUtilisable || Services().Fichiers == nullptr ||
        !Services().Fichiers->Existe(Etat.CheminConfiguration))
        return std::nullopt;
    const auto lecture = Services().Fichiers->OuvreLecture(Etat.CheminConfiguration);
    if (lecture->Erreur() != TErreurFichier::Aucune)
        return std::nullopt;
    std::vector<std::string> lignes;
    std::string ligne;
    while (lecture->LitLigne(ligne))
        lignes.push_back(ligne);
    return lignes;
}

TGeometrieFenetre ConfigurationDemarrage(TEcran ecran, TGeometrieFenetre actuelle)
{
    const auto lignes = LitFichierConfiguration();
    if (!lignes)
        return FenetreParDefaut(ecran, actuelle);
    const TConfigurationLue lue = LitConfiguration(*lignes, ecran);
    TGeometrieFenetre fenetre = actuelle;
    fenetre.EtatFenetre = lue.EtatFenetre.value_or(fenetre.EtatFenetre);
    fenetre.Largeur = lue.Largeur.value_or(fenetre.Largeur);
    fenetre.Hauteur = lue.Hauteur.value_or(fenetre.Hauteur);
    fenetre.Gauche = lue.Gauche.value_or(fenetre.Gauche);
    fenetre.Haut = lue.Haut.value_or(fenetre.Haut);
    // On an error the geometry read so far is kept, but FenetreParDefaut then overrides the state,
    // height, top and, on a wide screen, the width; the left position read stays.
    if (!lue.Erreur)
        return fenetre;
    if (Services().Question != nullptr)
    {
        TQuestion question;
        question.Titre = "Quivane - Initialisation";
        question.Ligne1 = "Erreur de lecture du fichier Quivane.ini";
        question.Icone = TIconeQuestion::Avertissement;
        Services().Question->Pose(question);
    }
    return FenetreParDefaut(ecran, fenetre);
}

void EcritConfiguration(const TGeometrieFenetre& fenetre)
{
    if (!Etat.DossierUtilisable || Services().Fichiers == nullptr)
        return;
    // The path is rebuilt from the program folder on each write.
    Etat.CheminConfiguration = Etat.DossierProgramme + "Quivane.ini";
    auto ecriture = Services().Fichiers->OuvreEcriture(Etat.CheminConfiguration, TCodage::Utf8);
    bool reussi = true;
    for (const std::string& ligne : LignesConfiguration(fenetre))
        reussi = ecriture->EcritLigne(ligne) && reussi;
    reussi = ecriture->Termine() && reussi;
    if (!reussi)
        AfficheAvertissement("Quivane - Configuration", "Erreur d'ecriture dans le fichier Quivane.ini");
}
