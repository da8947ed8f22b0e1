// The design sheet: title, the instrument's block, the lens-device heading and the lens-device table.
#include "sheet/Tableau.h"

#include "optics/ContexteVue.h"
#include "optics/Geometrie.h"
#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/TraceLurieHoughton.h"
#include "platform/Format.h"
#include "platform/Version.h"
#include "sheet/BlocDeuxMiroirs.h"
#include "sheet/BlocHoughton.h"
#include "sheet/BlocInstrument.h"
#include "sheet/BlocKlevtsov.h"
#include "sheet/BlocLunette.h"
#include "sheet/BlocMaksutov.h"
#include "sheet/BlocMaksutovCassegrain.h"
#include "sheet/BlocNewton.h"
#include "sheet/BlocSchmidt.h"
#include "sheet/BlocSchmidtCassegrain.h"
#include "sheet/ControlesBlocs.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/FondsImages.h"
#include "sheet/FormatsNombresTableau.h"
#include "sheet/LignesEditees.h"

#include <array>
#include <cmath>

// Keeps only what follows the last '/' or '\\', so either separator counts. "a/b\\c.qvd" gives
// "c.qvd". A path with no separator comes back whole, and one ending in a separator gives an empty
// string.
std::string NomFichierSansDossier(const std::string& chemin)
{
    const std::size_t separateur = chemin.find_last_of("/\\");
    return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

// Removes one trailing extension, and only ".qvd", ".bak" or ".tmp" matched case-sensitively.
// "d/Plan.bak" gives "Plan", while "Plan.QVD" and "Plan.txt" keep theirs. A name shorter than four
// characters comes back unchanged.
std::string NomFichierSansExtension(const std::string& chemin)
{
    const std::string nom = NomFichierSansDossier(chemin);
    for (const char* extension : {".qvd", ".bak", ".tmp"})
        if (nom.size() >= 4 && nom.compare(nom.size() - 4, 4, extension) == 0)
            return nom.substr(0, nom.size() - 4);
    return nom;
}

void FixeContexteAide(TContexteAide contexte)
{
    EtatFiche.ContexteAide = contexte;
}

namespace {

// The x positions of the header's vertical rules. Entries 4, 5 and 6 (258, 353, 448) open the
// three index columns, each 95 px wide. The last two bound the material column.
constexpr std::array<int, 9> ReglesEntete = {1, 42, 120, 195, 258, 353, 448, 543, 761};

} // namespace

// Paints the fixed header band, 49 px high, then the empty background of every row up to
// NombreMaxDioptres, not only the rows in use. Row i starts at 16 * i + 33, so row 1 sits at 49,
// right under the band.
void DessineGrilleFond(ICanevas& c)
{
    c.Pinceau() = {clBtnFace, TStylePinceau::Plein};
    c.Stylo() = TStylo{};
    c.FillRect(0, 0, 762, 49);
    c.MoveTo(1, 0);
    c.LineTo(762, 0);
    c.MoveTo(1, 48);
    c.LineTo(762, 48);
    for (int x : ReglesEntete)
    {
        c.MoveTo(x, 0);
        c.LineTo(x, 48);
    }
    PoliceLigne(c);
    TexteEntre(c, 17, 1, 42, "Dioptre");
    TexteEntre(c, 9, 42, 120, "Rayon de");
    TexteEntre(c, 25, 42, 120, "courbure (mm)");
    TexteEntre(c, 9, 120, 195, "Epaisseur");
    TexteEntre(c, 25, 120, 195, "(mm)");
    TexteEntre(c, 9, 195, 258, "Diamètre");
    TexteEntre(c, 25, 195, 258, "(mm)");
    const std::array<const char*, 3> indices = {"N rouge", "N vert", "N bleu"};
    // Each index column gets its heading, a "λ =" mark, a white box from gauche + 21 to gauche +
    // 79 and the "nm" unit after it.
    for (std::size_t k = 0; k < 3; ++k)
    {
        const int gauche = ReglesEntete[4 + k];
        TexteEntre(c, 6, gauche, gauche + 95, indices[k]);
        EcritLambdaEgal(c, gauche + 6, 27);
        c.Pinceau().Couleur = clWhite;
        c.Rectangle(gauche + 21, 25, gauche + 79, 43);
        // The brush goes back to the band's colour so the text and fills after the white box keep
        // the background.
        c.Pinceau().Couleur = clBtnFace;
        c.TextOut(gauche + 81, 27, "nm");
    }
    TexteEntre(c, 17, 543, 761, "Matière");
    for (int i = 1; i <= NombreMaxDioptres; ++i)
        DessineLigneFond(c, 16 * i + 33);
}

namespace {

// Shared by DessineTitre and MesureHauteurTitre, so the height measured without painting matches
// the painted title.
void PoliceTitre(ICanevas& c)
{
    TPolice& police = c.Police();
    police.Nom = "Arial";
    police.FixeHauteur(-20);
    police.Gras = true;
    police.Couleur = clBlack;
}

void DessineTitre(ICanevas& c)
{
    PoliceTitre(c);
    EtatFiche.MiseEnPage.HauteurTitre = c.TextHeight("Bp");

    std::string texte;
    // With no saved name, the title is the program's name and version.
    if (EtatFiche.DocumentFiche.NomEnregistrement.empty())
    {
        texte = "Quivane V " + VersionProgramme();
    }
    else
    {
        const std::string base = NomFichierSansExtension(EtatFiche.DocumentFiche.NomEnregistrement);
        // A bare name starting with "QuivaneFile" is shown as recovered. The stored name itself is
        // replaced, so every later title and use of NomEnregistrement sees "Fichier récupéré"
        // instead.
        if (base.compare(0, 11, "QuivaneFile") == 0)
        {
            texte = "Simulation optique de : Fichier récupéré";
            EtatFiche.DocumentFiche.NomEnregistrement = "Fichier récupéré";
        }
        else
        {
            texte = "Simulation optique de : " + base;
        }
    }
    // The title is centred within at most 800 px, even on a wider window.
    EtatFiche.MiseEnPage.LargeurTitre = std::min(EtatFiche.DocumentFiche.LargeurVisible, 800);
    int x = (EtatFiche.MiseEnPage.LargeurTitre - c.TextWidth(texte)) / 2;
    // When the full text is too wide, the bare file name replaces it, without the "Simulation
    // optique de : " prefix. It is centred if it fits; otherwise it starts at x 0.
    if (c.TextWidth(texte) > EtatFiche.MiseEnPage.LargeurTitre)
    {
        // Without a file there is no bare name to fall back on: the program's name stays, from the left edge.
        const std::string nu = NomFichierSansExtension(EtatFiche.DocumentFiche.NomEnregistrement);
        if (!nu.empty())
            texte = nu;
        x = c.TextWidth(texte) > EtatFiche.MiseEnPage.LargeurTitre
                ? 0
                : (EtatFiche.MiseEnPage.LargeurTitre - c.TextWidth(texte)) / 2;
    }
    c.TextOut(x, 0, texte);
}

// Used when no form is chosen. The combo box sits 10 px right of its label and 4 px higher, to
// line up with the text. The prompt follows the box after a gap the width of "vide". The device
// heading moves to 28 px below this line.
void DessineChoixType(ICanevas& c, int y1)
{
    c.TextOut(20, y1, "Type d'instrument");
    EtatFiche.Controles.ComboBox.Visible = true;
    EtatFiche.Controles.ComboBox.Left = c.TextWidth("Type d'instrument") + 30;
    EtatFiche.Controles.ComboBox.Top = y1 - 4;
    c.TextOut(EtatFiche.Controles.ComboBox.Left + EtatFiche.Controles.ComboBox.Width + c.TextWidth("vide"), y1,
              "Choisissez et validez");
    EtatFiche.MiseEnPage.OrdonneeDispositif = y1 + 28;
    EtatFiche.Controles.CheckBox1.Visible = false;
    EtatFiche.Controles.LigneMiroir.Visible = false;
}

// Maksutov and Maksutov-Newton share one block. The four two-mirror forms (Cassegrain,
// Ritchey-Chrétien, Gregory, Dall-Kirkham) share the Cassegrain block.
void DessineBlocInstrument(ICanevas& c, int y1)
{
    // Until a form's block paints its lines, the device heading comes right below the first line.
    EtatFiche.MiseEnPage.OrdonneeDispositif = y1 + 32;
    switch (Instrument.TypeInstrument)
    {
    case TTypeInstrument::Aucun: DessineChoixType(c, y1); break;
    case TTypeInstrument::Newton: DessineParametresNewton(c); break;
    case TTypeInstrument::MaksutovCassegrain: DessineParametresMaksutovCassegrain(c); break;
    case TTypeInstrument::Maksutov:
    case TTypeInstrument::MaksutovNewton: DessineParametresMaksutov(c); break;
    case TTypeInstrument::Lunette: DessineParametresLunette(c); break;
    case TTypeInstrument::LurieHoughton: DessineParametresLurieHoughton(c); break;
    case TTypeInstrument::Cassegrain:
    case TTypeInstrument::RitcheyChretien:
    case TTypeInstrument::Gregory:
    case TTypeInstrument::DallKirkham: DessineParametresCassegrain(c); break;
    case TTypeInstrument::Schwarzschild: DessineParametresSchwarzschild(c); break;
    case TTypeInstrument::Schmidt: DessineParametresSchmidt(c); break;
    case TTypeInstrument::SchmidtNewton: DessineParametresSchmidtNewton(c); break;
    case TTypeInstrument::SchmidtCassegrain: DessineParametresSchmidtCassegrain(c); break;
    case TTypeInstrument::KlevtsovCassegrain: DessineParametresKlevtsov(c); break;
    case TTypeInstrument::HoughtonCassegrain: DessineParametresHoughtonCassegrain(c); break;
    }
}

// Draws the heading in bold, then a box from 10 px after it to 20 px short of the window's width.
// The box is kept in CaseTitreDispositif because DessineTableau places the grid 4 px below its
// bottom.
void DessineEnteteDispositif(ICanevas& c)
{
    const int yd = EtatFiche.MiseEnPage.OrdonneeDispositif;
    PoliceLigne(c, true);
    const std::string entete = "Dispositif Dioptrique";
    c.TextOut(20, yd, entete);
    const int w = c.TextWidth(entete);
    PoliceLigne(c);
    // The font goes back to regular before the title is written into the box.
    EtatFiche.MiseEnPage.CaseTitreDispositif = {w + 30, yd - 2, EtatFiche.Controles.LargeurFenetre - 20, yd + 16};
    const TCase& titre = EtatFiche.MiseEnPage.CaseTitreDispositif;
    c.Rectangle(titre.Left, titre.Top, titre.Right, titre.Bottom);
    // Inside its box, as far from the right side as from the left.
    c.TextOut(w + 34, yd, DebutQuiTient(c, Dispositif.TitreDispositif, titre.Right - 4 - (w + 34)));

    // The clickable area stays one pixel inside the drawn 4..16 square. The minus stroke is always
    // drawn. The vertical stroke added below when the device is collapsed turns it into a plus.
    EtatFiche.MiseEnPage.CaseBasculeDispositif = {5, yd + 4, 15, yd + 13};
    c.Rectangle(4, yd + 4, 16, yd + 13);
    c.MoveTo(7, yd + 8);
    c.LineTo(13, yd + 8);
    // The tree line ends at yd + 57 when collapsed. When expanded it ends at yd + 73, plus 16 px
    // per surface after the first; three surfaces give yd + 105.
    int ye = yd + 57;
    if (Edition.DispositifDeveloppe)
    {
        ye = Dispositif.NombreDioptres > 1 ? yd + 73 + 16 * (Dispositif.NombreDioptres - 1) : yd + 73;
    }
    else
    {
        c.MoveTo(10, yd + 6);
        c.LineTo(10, yd + 11);
    }
    c.MoveTo(10, yd + 13);
    c.LineTo(10, ye);
    c.LineTo(15, ye);
}

// Repaints the whole background, then fills values only for the NombreDioptres rows in use. Rows
// past them keep the empty look from DessineGrilleFond.
void DessineGrille(ICanevas& g)
{
    DessineGrilleFond(g);
    PoliceLigne(g);
    g.Stylo() = TStylo{};
    g.Pinceau() = {clBtnFace, TStylePinceau::Plein};
    const std::array<TLongueurOnde, 3> lignes = {LongueursOnde.LongueurOndeRouge, LongueursOnde.LongueurOndeVerte,
                                                 LongueursOnde.LongueurOndeBleue};
    for (std::size_t k = 0; k < 3; ++k)
    {
        const TCase& cellule = CasesLongueurOndeGrille[k];
        g.Rectangle(cellule.Left, cellule.Top, cellule.Right, cellule.Bottom);
        const std::string texte = FormateLongueurOnde(lignes[k]);
        // The wavelength is centred on a 56 px width from the cell's left side.
        g.TextOut(cellule.Left + (56 - g.TextWidth(texte)) / 2, 27, texte);
    }

    // The pen is transparent for the value cells and becomes solid again after the loop.
    g.Stylo().Style = TStyleStylo::Transparent;
    const int n = Dispositif.NombreDioptres;
    for (int i = 1; i <= n; ++i)
    {
        const std::size_t r = static_cast<std::size_t>(i);
        const int y = 16 * i + 33;
        EtatFiche.MiseEnPage.OrdonneeTexte = y;
        const std::string numero = std::to_string(i);
        // Right-aligned against x 26, with the width of an extra "n" as margin: "3" ends one "n"
        // width before 26.
        g.TextOut(26 - g.TextWidth("n" + numero), y, numero);
        // Clears the cell, then right-aligns the text so it ends at `fin`. The font colour goes
        // back to black each time.
        const auto cellule = [&](int gauche, int droite, int fin, const std::string& texte, TColor couleur) {
            g.FillRect(gauche, y, droite, y + 16);
            g.Police().Couleur = couleur;
            g.TextOut(fin - g.TextWidth(texte), y, texte);
            g.Police().Couleur = clBlack;
        };
        cellule(43, 91, 90, FormateRayonTableau(Dispositif.RayonDioptre[r]), clBlack);
        const double epaisseur = Dispositif.EpaisseurDioptre[r];
        // A thickness above SeuilEpaisseurInfinie turns red on every row except the last surface,
        // which may carry one in black.
        cellule(121, 166, 165, FormateEpaisseurDispositif(epaisseur),
                epaisseur > SeuilEpaisseurInfinie && i < n ? clRed : clBlack);
        cellule(196, 229, 228, FormateDiametreTableau(Dispositif.DiametreDioptre[r]), clBlack);
        // The indices and the material are read one slot ahead (r + 1) of the radius, thickness
        // and diameter shown on the same row.
        const std::array<float, 3> indices = {Dispositif.IndiceRouge[r + 1], Dispositif.IndiceVert[r + 1],
                                              Dispositif.IndiceBleu[r + 1]};
        for (std::size_t k = 0; k < 3; ++k)
        {
            const int gauche = 259 + 95 * static_cast<int>(k);
            const std::string texte = FormateIndiceTableau(indices[k]);
            g.FillRect(gauche, y, gauche + 65, y + 16);
            // Right-aligned against gauche + 64, with the width of an extra "m" as margin.
            g.TextOut(gauche + 64 - g.TextWidth("m" + texte), y, texte);
        }
        g.FillRect(544, y, 761, y + 16);
        g.TextOut(547, y, Dispositif.MatiereDioptre[r + 1]);
    }
    g.Stylo().Style = TStyleStylo::Plein;
}

} // namespace

// Does nothing without the sheet image. Otherwise it measures the title's height in the title font
// and then restores the canvas's previous font.
void MesureHauteurTitre()
{
    if (EtatFiche.ImagesFiche.Fenetre == nullptr)
        return;
    ICanevas& c = *EtatFiche.ImagesFiche.Fenetre;
    const TPolice police = c.Police();
    PoliceTitre(c);
    EtatFiche.MiseEnPage.HauteurTitre = c.TextHeight("Bp");
    c.Police() = police;
}

void DessineTableau()
{
    const TContexteVue contexte;
    // The help context is set on every call, the Klevtsov form getting its own.
    FixeContexteAide(Instrument.TypeInstrument == TTypeInstrument::KlevtsovCassegrain ? TContexteAide::FicheKlevtsov
                                                                                      : TContexteAide::Fiche);
    // These five controls are hidden on every call, whether or not the sheet is repainted.
    for (TControle* vue :
         {&EtatFiche.Controles.BoxDistance, &EtatFiche.Controles.BoutonRayons, &EtatFiche.Controles.LabelDistanceAxe,
          &EtatFiche.Controles.LabelOcculte, &EtatFiche.Controles.LabelUnites})
        vue->Visible = false;

    // The sheet image is repainted only when AMettreAJour is set; the grid and the edited line are
    // redrawn on every call. The order matters: the title sets HauteurTitre, and so the first
    // line. The block's old controls go before the block paints. Lines without a table go after
    // it. The heading comes last because it reads the OrdonneeDispositif the block left.
    if (Edition.AMettreAJour && EtatFiche.ImagesFiche.Fenetre != nullptr)
    {
        ICanevas& c = *EtatFiche.ImagesFiche.Fenetre;
        // Clears every value box, so none left by a previously drawn form remains.
        EtatFiche.MiseEnPage.CaseValeur.fill(TCase{});
        c.Pinceau() = TPinceau{};
        c.Stylo() = TStylo{};
        c.FillRect(0, 0, c.Largeur(), c.Hauteur());
        DessineTitre(c);
        EtatFiche.MiseEnPage.OrdonneePremiereLigne = EtatFiche.MiseEnPage.HauteurTitre + 4;
        const int y1 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
        PoliceLigne(c);
        EtatFiche.MiseEnPage.CaseBasculeInstrument = {5, y1 + 4, 15, y1 + 13};
        RetireControlesBlocs();
        DessineBlocInstrument(c, y1);
        RetireLignesSansTableau();
        DessineEnteteDispositif(c);
    }

    // When the sheet was not repainted, the grid is placed from the box of the last repaint.
    EtatFiche.Controles.Grille.Top = EtatFiche.MiseEnPage.CaseTitreDispositif.Bottom + 4;
    EtatFiche.Controles.Grille.Left = 20;
    if (EtatFiche.ImagesFiche.Grille != nullptr)
        DessineGrille(*EtatFiche.ImagesFiche.Grille);
    DessineLigneEditee();
}
