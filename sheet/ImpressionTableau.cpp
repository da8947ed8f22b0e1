// The report's first page and the page-break rule of the printed bands.
#include "sheet/ImpressionTableau.h"

#include "optics/ContexteVue.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/Validite.h"
#include "platform/Format.h"
#include "platform/Version.h"
#include "sheet/BlocDeuxMiroirs.h"
#include "sheet/BlocHoughton.h"
#include "sheet/BlocKlevtsov.h"
#include "sheet/BlocLunette.h"
#include "sheet/BlocMaksutov.h"
#include "sheet/BlocMaksutovCassegrain.h"
#include "sheet/BlocNewton.h"
#include "sheet/BlocSchmidt.h"
#include "sheet/BlocSchmidtCassegrain.h"
#include "sheet/BlocInstrument.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/FormatsNombresTableau.h"

#include <algorithm>
#include <cmath>

// Only the name, size, weight and colour are set; any other font property stays as the previous
// caller left it.
void PoliceImpression(ICanevas& canevas, int taille, bool gras)
{
    TPolice& police = canevas.Police();
    police.Nom = "Arial";
    police.FixeTaille(taille);
    police.Gras = gras;
    police.Couleur = clBlack;
}

void ImprimeLongueurOnde(ICanevas& canevas, int x, int y, TLongueurOnde ligne)
{
    canevas.Police().Nom = "Symbol";
    canevas.Police().FixeTaille(11);
    // In the Symbol font the letter "l" renders as lambda; the quarter-height lift is measured in
    // that font, at size 11.
    canevas.TextOut(x, y - canevas.TextHeight("l") / 4, "l");
    // The width is taken while Symbol 11 is still in force, so the " = " text starts right after
    // the printed lambda and not after an Arial "l".
    const int apres = x + canevas.TextWidth("l");
    PoliceImpression(canevas, 9, false);
    const std::string longueur = FormateLongueurOnde(ligne);
    // An empty formatted wavelength prints the lambda alone.
    if (!longueur.empty())
        canevas.TextOut(apres, y, " = " + longueur + "nm");
}

std::array<int, 9> MesureBordsColonnes(ICanevas& canevas)
{
    // Every edge is a running sum of padded sample widths, so the result depends on the font in
    // force and on MargeImpression, which ImprimeTableau must have set first. The three index
    // columns share one width: with c4 = 900 and a sample width of 120, c5, c6 and c7 are 1020,
    // 1140 and 1260.
    std::array<int, 9> c{};
    c[0] = EtatFiche.ImpressionEtat.MargeImpression;
    c[1] = c[0] + canevas.TextWidth(" Dioptre  ");
    c[2] = c[1] + canevas.TextWidth(" courbure (mm)  ");
    c[3] = c[2] + canevas.TextWidth(" Epaisseur  ");
    c[4] = c[3] + canevas.TextWidth(" Diamètre  ");
    const int indice = canevas.TextWidth("1.123456 mmm");
    c[5] = c[4] + indice;
    c[6] = c[4] + 2 * indice;
    c[7] = c[4] + 3 * indice;
    c[8] = canevas.Largeur() - EtatFiche.ImpressionEtat.MargeImpression;
    return c;
}

void ImprimeTitresColonnes(ICanevas& canevas, const std::array<int, 9>& bords, int droiteMatiere, int yMatiere, int ya,
                           int yb)
{
    const auto& c = bords;
    PoliceImpression(canevas, 11, false);
    TexteEntre(canevas, yMatiere, c[7], droiteMatiere, "Matière");
    PoliceImpression(canevas, 9, false);
    // Measured in Arial 9, so each lambda starts one "l" width inside its column.
    const int decalageLambda = canevas.TextWidth("l");
    const std::array<const char*, 3> titres = {"N rouge", "N vert", "N bleu"};
    const std::array<TLongueurOnde, 3> lignesSpectrales = {
        LongueursOnde.LongueurOndeRouge, LongueursOnde.LongueurOndeVerte, LongueursOnde.LongueurOndeBleue};
    for (std::size_t k = 0; k < 3; ++k)
    {
        TexteEntre(canevas, ya, c[4 + k], c[5 + k], titres[k]);
        ImprimeLongueurOnde(canevas, c[4 + k] + decalageLambda, yb, lignesSpectrales[k]);
    }
    // "Dioptre" has a single line, so it sits halfway between the two title lines.
    TexteEntre(canevas, (ya + yb) / 2, c[0], c[1], "Dioptre");
    TexteEntre(canevas, ya, c[1], c[2], "Rayon de");
    TexteEntre(canevas, yb, c[1], c[2], "courbure (mm)");
    TexteEntre(canevas, ya, c[2], c[3], "Epaisseur");
    TexteEntre(canevas, yb, c[2], c[3], "(mm)");
    TexteEntre(canevas, ya, c[3], c[4], "Diamètre");
    TexteEntre(canevas, yb, c[3], c[4], "(mm)");
}

namespace {

void NouvellePageSuite(IImprimante& imprimante)
{
    // OrdonneeCourante goes back to one print step whether or not the "Suite de" header line was
    // printed.
    imprimante.NouvellePage();
    const std::string nom = NomFichierSansDossier(EtatFiche.DocumentFiche.CheminDocument);
    if (!nom.empty())
        imprimante.Canevas().TextOut(0, 0, "Suite de : " + nom);
    EtatFiche.MiseEnPage.OrdonneeCourante = EtatFiche.ImpressionEtat.PasLigneImpression;
}

void ImprimeBlocInstrument(ICanevas& canevas)
{
    // Maksutov and MaksutovNewton share one printer, as do the four two-mirror forms under
    // ImprimeParametresCassegrain; Aucun prints no instrument block.
    switch (Instrument.TypeInstrument)
    {
    case TTypeInstrument::Newton: ImprimeParametresNewton(canevas); break;
    case TTypeInstrument::MaksutovCassegrain: ImprimeParametresMaksutovCassegrain(canevas); break;
    case TTypeInstrument::Maksutov:
    case TTypeInstrument::MaksutovNewton: ImprimeParametresMaksutov(canevas); break;
    case TTypeInstrument::Lunette: ImprimeParametresLunette(canevas); break;
    case TTypeInstrument::Cassegrain:
    case TTypeInstrument::RitcheyChretien:
    case TTypeInstrument::Gregory:
    case TTypeInstrument::DallKirkham: ImprimeParametresCassegrain(canevas); break;
    case TTypeInstrument::Schwarzschild: ImprimeParametresSchwarzschild(canevas); break;
    case TTypeInstrument::Schmidt: ImprimeParametresSchmidt(canevas); break;
    case TTypeInstrument::SchmidtNewton: ImprimeParametresSchmidtNewton(canevas); break;
    case TTypeInstrument::SchmidtCassegrain: ImprimeParametresSchmidtCassegrain(canevas); break;
    case TTypeInstrument::KlevtsovCassegrain: ImprimeParametresKlevtsov(canevas); break;
    case TTypeInstrument::LurieHoughton: ImprimeParametresLurieHoughton(canevas); break;
    case TTypeInstrument::HoughtonCassegrain: ImprimeParametresHoughtonCassegrain(canevas); break;
    case TTypeInstrument::Aucun: break;
    }
}

// The columns of the printed lens table.
struct TColonnes
{
    std::array<int, 9> Bords{}; // c0 .. c7, then the right edge
};

TColonnes MesureColonnes(ICanevas& canevas)
{
    return {MesureBordsColonnes(canevas)};
}

// The header of the table from y0, its frame and the vertical rules down over `lignes` rows; answers the y of the
// rows' origin.
int ImprimeEnteteTable(ICanevas& canevas, const TColonnes& colonnes, int y0, int lignes)
{
    // With s = 30 the header box runs from y0 to y0 + 63, the title lines sit at y0 + 3 and y0 +
    // 33, and the rules drop a further lignes * 30. The returned origin y0 + 33 puts row k at y0 +
    // 33 + 30k, so row 1 starts on the box's bottom edge.
    const int s = EtatFiche.ImpressionEtat.PasLigneTableauImprime;
    const auto& c = colonnes.Bords;
    canevas.Rectangle(c[0], y0, c[8], y0 + 21 * s / 10);
    // All nine edges get a rule, the margin and the right edge included, so this loop also draws
    // the side frame.
    for (int bord : c)
    {
        canevas.MoveTo(bord, y0);
        canevas.LineTo(bord, y0 + 21 * s / 10 + lignes * s);
    }
    const int y1 = y0 + s / 10;
    const int y2 = y0 + 11 * s / 10;

    // "Matière" has one line and sits a quarter step below the upper title line, spanning to the
    // right edge.
    ImprimeTitresColonnes(canevas, c, c[8], y1 + s / 4, y1, y2);
    return y0 + 11 * s / 10;
}

void ImprimeLigneTable(ICanevas& canevas, const TColonnes& colonnes, int i, int y)
{
    const auto& c = colonnes.Bords;
    // Right-aligns the text so it ends one space width short of the column edge.
    const auto aDroite = [&](int bord, const std::string& texte) {
        canevas.TextOut(bord - canevas.TextWidth(texte + " "), y, texte);
    };
    const std::size_t ligne = static_cast<std::size_t>(i);
    TexteEntre(canevas, y, c[0], c[1], std::to_string(i));
    const double rayon = Dispositif.RayonDioptre[ligne];
    // A radius whose magnitude exceeds SeuilRayonDiaphragme is printed as "Diaphragme" instead of
    // a number.
    aDroite(c[2], std::abs(rayon) > SeuilRayonDiaphragme ? "Diaphragme" : FormateRayonTableau(rayon));
    aDroite(c[3], FormateEpaisseurDispositif(Dispositif.EpaisseurDioptre[ligne]));
    aDroite(c[4], FormateDiametreTableau(Dispositif.DiametreDioptre[ligne]));
    // The indices and material of row i are read at i + 1, one slot after the surface arrays.
    aDroite(c[5], FormateIndiceTableau(Dispositif.IndiceRouge[ligne + 1]));
    aDroite(c[6], FormateIndiceTableau(Dispositif.IndiceVert[ligne + 1]));
    aDroite(c[7], FormateIndiceTableau(Dispositif.IndiceBleu[ligne + 1]));
    canevas.TextOut(c[7] + canevas.TextWidth(" "), y, Dispositif.MatiereDioptre[ligne + 1]);
}

// The lens table from OrdonneeCourante. A table taller than what is left of the page goes on between two rows onto
// continuation pages, each with the column header again.
void ImprimeTableDispositif(IImprimante& imprimante)
{
    ICanevas& canevas = imprimante.Canevas();
    const int s = EtatFiche.ImpressionEtat.PasLigneTableauImprime;
    // Every surface gets a framed row, but a blank last row keeps its frame and prints no text.
    const int cadres = Dispositif.NombreDioptres;
    int imprimees = cadres;
    if (imprimees > 0 && EstLigneVide(TTableEditee::Dispositif, imprimees))
        --imprimees;
    PoliceImpression(canevas, 9, false);
    const TColonnes colonnes = MesureColonnes(canevas);
    const int epaisseurStylo = canevas.Stylo().Epaisseur;

    // Each pass prints one page of rows. lignes shrinks until the last row's closing rule fits the
    // page, but never below 1, so a row always prints even if it overruns. Example: 10 rows, s =
    // 30, y0 = 900, page height 1200: yr0 = 933; 10 rows need 1263, 9 need 1233, 8 need 1203 and 7
    // need 1173, so 7 print here and row 8 opens the next page.
    int premiere = 1;
    for (;;)
    {
        const int y0 = EtatFiche.MiseEnPage.OrdonneeCourante;
        const int yr0 = y0 + 11 * s / 10;
        int lignes = cadres - premiere + 1;
        while (lignes > 1 && yr0 + (lignes + 1) * s > imprimante.HauteurPage())
            --lignes;
        const int yr = ImprimeEnteteTable(canevas, colonnes, y0, lignes);
        for (int k = 1; k <= lignes; ++k)
        {
            const int i = premiere + k - 1;
            if (i <= imprimees)
                ImprimeLigneTable(canevas, colonnes, i, yr + k * s + epaisseurStylo);
            canevas.MoveTo(colonnes.Bords[0], yr + (k + 1) * s);
            canevas.LineTo(colonnes.Bords[8], yr + (k + 1) * s);
        }
        premiere += lignes;
        // With no surfaces lignes is 0, so the header alone prints and the loop ends at once.
        if (premiere > cadres || lignes < 1)
        {
            // Leaves OrdonneeCourante on the last row's line, one step above its closing rule;
            // since the two print steps are equal, the caller's next one-step advance lands on
            // that rule.
            EtatFiche.MiseEnPage.OrdonneeCourante = yr + lignes * s;
            return;
        }
        NouvellePageSuite(imprimante);
    }
}

} // namespace

void BlocImprime(IImprimante& imprimante, int hauteur)
{
    // The remaining height is stored for the later views. A band exactly as tall as what remains
    // still fits, and a band taller than a full page still gets only one new page.
    EtatFiche.ImpressionEtat.HauteurRestantePage = imprimante.HauteurPage() - EtatFiche.MiseEnPage.OrdonneeCourante;
    if (EtatFiche.ImpressionEtat.HauteurRestantePage < hauteur)
        NouvellePageSuite(imprimante);
}

void ImprimeTableau(IImprimante& imprimante)
{
    const TContexteVue contexte;
    ICanevas& canevas = imprimante.Canevas();
    const int largeurPage = imprimante.LargeurPage();

    canevas.Pinceau() = TPinceau{};
    canevas.Stylo().Couleur = clBlack;
    TPolice& police = canevas.Police();
    police.Nom = "Arial";
    // The title is 20 points high at the printer's resolution, and the margin is half its height.
    police.FixeHauteur(20 * imprimante.Resolution() / 72);
    police.Gras = true;
    police.Couleur = clBlack;

    const std::string version = VersionProgramme();
    const std::string nom = NomFichierSansExtension(EtatFiche.DocumentFiche.NomEnregistrement);
    const bool sansFichier = nom.empty();
    std::string titre = sansFichier ? "Quivane V " + version : "Simulation optique de : " + nom;
    EtatFiche.ImpressionEtat.MargeImpression = canevas.TextHeight(titre) / 2;
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    EtatFiche.ImpressionEtat.LargeurImprimable = largeurPage - 2 * marge;
    // The line step keeps the proportion of a 16-px row to the 762-px width of the sheet's row
    // images. Example: a 4800-dot page with a 50-dot margin gives 4700 printable dots and a step
    // of 4700 * 16 / 762 = 98.
    EtatFiche.ImpressionEtat.PasLigneImpression = EtatFiche.ImpressionEtat.LargeurImprimable * 16 / 762;
    EtatFiche.ImpressionEtat.PasLigneTableauImprime = EtatFiche.ImpressionEtat.PasLigneImpression * 10 / 10;
    const int pas = EtatFiche.ImpressionEtat.PasLigneImpression;

    // Centring uses the full page width. A document title that is too wide falls back to the bare
    // name, centred if it fits; a title that is still too wide stays on the margin.
    int xTitre = marge;
    if (canevas.TextWidth(titre) <= largeurPage)
    {
        xTitre = (largeurPage - canevas.TextWidth(titre)) / 2;
    }
    else if (!sansFichier)
    {
        titre = nom;
        if (canevas.TextWidth(titre) <= largeurPage)
            xTitre = (largeurPage - canevas.TextWidth(titre)) / 2;
    }
    EtatFiche.MiseEnPage.OrdonneeCourante = marge;
    canevas.TextOut(xTitre, EtatFiche.MiseEnPage.OrdonneeCourante, titre);

    const std::string date = EtatFiche.DocumentFiche.DateDuJour;
    // The step below the title is measured in the bold title font, before the switch to 8 points.
    EtatFiche.MiseEnPage.OrdonneeCourante += canevas.TextHeight(date);
    PoliceImpression(canevas, 8, false);
    // Without a document name the date also goes on the title line, right-aligned to the margin;
    // the credit line below always carries it.
    if (sansFichier)
        canevas.TextOut(largeurPage - canevas.TextWidth(date) - marge,
                        EtatFiche.MiseEnPage.OrdonneeCourante - canevas.TextHeight(date), date);
    TexteEntre(canevas, EtatFiche.MiseEnPage.OrdonneeCourante, 0, largeurPage,
               "Imprimé avec le logiciel Quivane V " + version + " le " + date);
    EtatFiche.MiseEnPage.OrdonneeCourante += 2 * pas;
    EtatFiche.MiseEnPage.AbscisseCourante = marge;
    PoliceImpression(canevas, 9, false);

    ImprimeBlocInstrument(canevas);

    if (Validite.DispositifPresent)
    {
        // The height with the table is one step per surface plus four for the heading and the
        // header; for example, 6 surfaces at step 98 give 980. The check comes before the heading
        // so that the heading stays on the page that starts the table, while a taller table still
        // breaks inside ImprimeTableDispositif.
        EtatFiche.ImpressionEtat.HauteurBlocImprime =
            Edition.DispositifDeveloppe ? pas * (Dispositif.NombreDioptres + 4) : 2 * pas;
        BlocImprime(imprimante, EtatFiche.ImpressionEtat.HauteurBlocImprime);
        EtatFiche.MiseEnPage.OrdonneeCourante += pas;
        PoliceImpression(canevas, 9, true);
        const std::string entete = "Dispositif Dioptrique";
        canevas.TextOut(marge, EtatFiche.MiseEnPage.OrdonneeCourante, entete);
        const int fin = marge + canevas.TextWidth(entete);
        PoliceImpression(canevas, 9, false);
        // Centred in the rest of the line, which holds no more of it than fits.
        const std::string titre = DebutQuiTient(canevas, Dispositif.TitreDispositif, largeurPage - fin);
        canevas.TextOut(fin + (largeurPage - fin - canevas.TextWidth(titre)) / 2, EtatFiche.MiseEnPage.OrdonneeCourante,
                        titre);
        // A collapsed device prints only its heading line.
        if (Edition.DispositifDeveloppe)
        {
            EtatFiche.MiseEnPage.OrdonneeCourante += pas;
            ImprimeTableDispositif(imprimante);
        }
    }
    EtatFiche.MiseEnPage.OrdonneeCourante += pas;
    EtatFiche.MiseEnPage.AbscisseCourante = marge;
}

void ImprimeParametresLame(ICanevas& c)
{
    const int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    const int s = EtatFiche.ImpressionEtat.PasLigneImpression;
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const int xL = EtatFiche.MiseEnPage.AbscisseCourante;
    const int xR = c.Largeur() - marge;
    PoliceImpression(c, 9, false);
    // These are widths of sample strings: wm for the material column and wc for each index column.
    // The index columns end where the material column begins, and their left edge xi is kept in
    // AbscisseFinElement.
    const int wm = c.TextWidth("123456789012345678901234567890123");
    const int wc = c.TextWidth("1.123456 mmm");
    const int xi = xR - wm - 3 * wc;
    EtatFiche.MiseEnPage.AbscisseFinElement = xi;

    // Four rectangles and one rule divide the 4-line box: the third index column is closed by the
    // edges of its neighbours, and the rule at 2.5 lines separates the titles from the values.
    c.Rectangle(xL, y, xR, y + 4 * s);
    c.Rectangle(xR - wm, y, xR, y + 4 * s);
    c.Rectangle(xi + wc, y, xi + 2 * wc, y + 4 * s);
    c.Rectangle(xi, y, xi + wc, y + 4 * s);
    c.MoveTo(xi, y + 5 * s / 2);
    c.LineTo(xR, y + 5 * s / 2);

    PoliceImpression(c, 11, false);
    TexteEntre(c, y + s / 2, xL, xi, "Lame Correctrice");
    PoliceImpression(c, 9, false);
    const TTypeInstrument forme = Instrument.TypeInstrument;
    if (forme == TTypeInstrument::Schmidt || forme == TTypeInstrument::SchmidtCassegrain ||
        forme == TTypeInstrument::SchmidtNewton)
    {
        static const char* const Profils[] = {"Aucune lame correctrice", "Avec profil de Schmidt sur la face avant",
                                              "Avec profil de Schmidt sur la face arrière",
                                              "Avec profil de Schmidt réparti sur les deux faces"};
        // A profile above ProfilPartage prints no profile line.
        if (Instrument.ProfilLame <= ProfilPartage)
            TexteEntre(c, y + 2 * s, xL, xi, Profils[Instrument.ProfilLame]);
    }

    TexteEntre(c, y + 2 * s / 3, xR - wm, xR, "Matière");
    const int decalageLambda = c.TextWidth("l");
    const std::array<const char*, 3> titres = {"N rouge", "N vert", "N bleu"};
    const std::array<TLongueurOnde, 3> lignes = {LongueursOnde.LongueurOndeRouge, LongueursOnde.LongueurOndeVerte,
                                                 LongueursOnde.LongueurOndeBleue};
    // The plate's glass is row 1 of the group tables.
    const std::array<float, 3> indices = {Groupe.IndiceRougeGroupe[1], Groupe.IndiceVertGroupe[1],
                                          Groupe.IndiceBleuGroupe[1]};
    for (std::size_t k = 0; k < 3; ++k)
    {
        const int gauche = xi + static_cast<int>(k) * wc;
        TexteEntre(c, y + 3 * s / 10, gauche, gauche + wc, titres[k]);
        ImprimeLongueurOnde(c, gauche + decalageLambda, y + 13 * s / 10, lignes[k]);
        // A glass without an index still prints its value, so that the row shows what is missing.
        TexteEntre(c, y + 28 * s / 10, gauche, gauche + wc, FormateNombre(indices[k], "#0.000000"));
    }
    c.TextOut(xi + 3 * wc + c.TextWidth("M"), y + 28 * s / 10, Groupe.MatiereGroupe[1]);

    if (forme == TTypeInstrument::Maksutov || forme == TTypeInstrument::MaksutovNewton ||
        forme == TTypeInstrument::MaksutovCassegrain)
    {
        // The meniscus values go two lines down: R2 ends a lambda width before the index columns,
        // and R1 is centred between D and R2. A zero diameter shows three blanks.
        EtatFiche.MiseEnPage.OrdonneeCourante += 2 * s;
        const int yM = EtatFiche.MiseEnPage.OrdonneeCourante;
        const std::string d = "D = " +
                              (Instrument.DiametreMenisque == 0 ? std::string(3, ' ')
                                                                : FormateNombre(Instrument.DiametreMenisque, "#0.#")) +
                              " mm";
        const int xD = marge + c.TextWidth("l");
        c.TextOut(xD, yM, d);
        const std::string t2 = "R2 = " + FormateNombre(Instrument.RayonMenisque2, "#0.#") + " mm";
        const int x2 = xi - c.TextWidth(t2 + "l");
        c.TextOut(x2, yM, t2);
        const std::string t1 = "R1 = " + FormateNombre(Instrument.RayonMenisque1, "#0.#") + " mm";
        TexteEntre(c, yM, xD + c.TextWidth(d), x2, t1);
        // Both branches advance 4.2 lines in total; with s = 98, the sum 196 + 215 and the single
        // step 411 agree.
        EtatFiche.MiseEnPage.OrdonneeCourante += 22 * s / 10;
    }
    else
    {
        EtatFiche.MiseEnPage.OrdonneeCourante += 42 * s / 10;
    }
    EtatFiche.MiseEnPage.AbscisseCourante = marge;
}
