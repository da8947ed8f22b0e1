// The in-place editor's state, the editing folder's one record of program-wide state: the field being edited, its
// value when the box opened, the refusal marks, the frames and row images the editors show and the models of the
// frames, the model of the one floating entry box that a thin window shell mirrors, the wavelength list, the glass
// the catalogue handed back and the number reader's flags.
// The edited table and row are the edited cell, Edition.Cellule, which only its own routines change.
#pragma once

#include "editing/CadreLentille.h"
#include "editing/CadresTables.h"
#include "editing/CodesJournal.h"
#include "editing/CommandesLignes.h"
#include "editing/ListeTypes.h"
#include "optics/Modele.h"
#include "platform/ContextesAide.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The image the entry box is placed on; its position is in that image's pixels.
enum class TImageSaisie
{
    Fenetre, // the sheet
    TableauSchmidt, // the plate and meniscus table
    Grille, // the lens-device table
    TableauKlevtsov, // the lens-group table
    LigneMiroir, // the Klevtsov mirror row
    LigneSchmidt, // the plate-glass row
    BoxDistance // the off-axis distance box of the views
};

// What the window shell shows: one single-line box over the value being edited.
struct TBoiteSaisie
{
    bool Visible = false;
    bool Active = true;
    std::string Texte;
    int LongueurMax = 0; // a typing limit only: text the program sets is never cut
    TColor Couleur = 0xFFFFFF; // 0x00BBGGRR
    TImageSaisie Image = TImageSaisie::Fenetre;
    int Gauche = 0;
    int Haut = 0;
    int Largeur = 0;
    int Hauteur = 18;
    std::string Conseil; // the hint, also the status-bar text
    TContexteAide ContexteAide = TContexteAide::Aucun;
    bool Focus = false; // the box takes the keyboard focus when shown
    bool ToutSelectionne = false;
};

// A star distance typed in its box: the distance to set, and the one the box opened on, which an unchanged distance
// keeps without a record.
struct TDistanceEtoileTapee
{
    double Distance = 0;
    double Avant = 0;
};

struct TEtatSaisie
{
    TCodeSaisie CodeSaisie = AucuneSaisie;
    TCodeSaisie CodeSaisieMemorise = AucuneSaisie; // the key handlers' copy, to move on after a commit
    TCodeSaisie CodeSaisieRefusee = AucuneSaisie; // refused field: the next-field routine reopens it, then clears it
    bool RefusNomme = false; // the commit refused its value with a message naming it: its field comes back
    // The star distance a commit read from its box, set once the box is closed.
    std::optional<TDistanceEtoileTapee> DistanceEtoileTapee;
    // The every-other-time toggle of the refusals: set when a failing check is to show its box, cleared by the next
    // failing check, which then passes silently. Every box the editors show clears it, so each refusal says why.
    bool MessageRefusAffiche = false;
    double ValeurAvantSaisie = 0; // numeric value when the box opened (rounded as displayed)
    // The primary focal length, unrounded, when its box opened: a refused entry puts it back. The box's own, not the
    // design's: a rebuild never opens the box, so a design holding it would differ from its rebuild.
    double FocalePrimaireAvantSaisie = 0;
    std::string TexteAvantSaisie; // text fields: the stored text, trimmed, when the box opened
    // The text the opener put in the box; none once the program wrote another value into it (an arrow's step, a
    // frame's value), which its commit must still take.
    std::optional<std::string> TexteOuverture;
    std::string TexteLimiteSaisie; // the limit hint built by the opener
    bool SaisieSansFocus = false; // one-shot: the next diameter opening leaves the focus alone
    int CanalLongueurOnde = 0; // spectral line being chosen: 1 red, 2 green, 3 blue

    // Frames the editing rules read (the row highlights and the lists are the page's own controls).
    bool CadreDioptre = false;
    bool CadreLentille = false;
    bool CadreEpaisseur = false;
    bool CadreDiametre = false;
    bool CadreMiroirPlan = false;

    TBoiteSaisie Saisie;
    // Where the edited cell stood when the box last opened on a cell of a surface table: the box stands on that cell
    // only while the edited cell still stands there.
    TRepereCellule CelluleSaisie;

    // What the frames show.
    TCadreEpaisseurModele CadreEpaisseurModele;
    TCadreDiametreModele CadreDiametreModele;
    TCadreLentilleModele CadreLentilleModele;
    TCadreMiroirPlanModele CadreMiroirPlanModele;
    TCadreDioptreModele CadreDioptreModele;

    TListeLongueursOnde ListeLongueursOnde;

    // What the catalogue dialog hands back: 0 the glass name, 1 to 3 its red, green and blue index texts (empty for a
    // colour with no chosen line), and whether a material was chosen at all.
    std::array<std::string, 4> MatiereChoisie;
    bool MatiereSelectionnee = false;

    // Set by LitNombre under PolitiquePrincipale when it drops a stray character; LitNombre never clears it.
    bool FichierIncorrect = false;
    // Cleared on entry to LitEntier and LitEntierSigne, set when they refuse the text.
    bool ErreurLecture = false;

    // The box shows `texte` as its opener puts it there.
    void OuvreSurTexte(const std::string& texte)
    {
        Saisie.Texte = texte;
        TexteOuverture = texte;
    }

    // The program writes a value of its own into the open box, to be committed as if it had been typed.
    void EcritValeurSaisie(const std::string& texte)
    {
        Saisie.Texte = texte;
        TexteOuverture.reset();
    }

    // The box holds the text its opener put there: whatever it reads, the user changed nothing.
    bool TexteInchange() const { return TexteOuverture && *TexteOuverture == Saisie.Texte; }

    // One of the table frames is open: it has the keyboard, not the entry box.
    bool CadreOuvert() const
    {
        return CadreDioptre || CadreLentille || CadreEpaisseur || CadreDiametre || CadreMiroirPlan;
    }
};

inline TEtatSaisie EtatSaisie;

// Every member back to the value a new run starts with.
inline void ReinitialiseEtatSaisie()
{
    EtatSaisie = TEtatSaisie{};
}
