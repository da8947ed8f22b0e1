// The glass catalogue window: its list page and its edit page, painted on one page image.
#include "dialogs/Index.h"

#include "dialogs/BarreTitre.h"
#include "editing/Nombres.h"
#include "platform/Aide.h"
#include "platform/Format.h"
#include "platform/ImageVue.h"
#include "platform/Services.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace {

// The caption of the normal choice window; Montre swaps in TitreTable for the duration of a table
// display.
const char* const TitreCatalogue = "Quivane - Choix des Indices de réfraction";
const char* const TitreTable = "Quivane - Table des indices de réfraction";
// The size in pixels of the page image on which both pages are painted.
constexpr int LargeurFond = 367;
constexpr int HauteurFond = 497;
// More materials than this many rows bring up the scroll bar, which moves the list by whole rows.
constexpr int LignesVisibles = 24;
constexpr int HauteurLigne = 16;
// The list's columns: Abbe number, red, green and blue indices, name.
constexpr std::array<int, 6> BordsColonnes = {35, 80, 150, 220, 290, 360};
// The header band runs from y 35 to 70, and a list click is measured from BasEntetes.
constexpr int HautEntetes = 35;
constexpr int BasEntetes = 70;
// List row i is painted from HautListe + 16·i, so row 1 spans 69 to 86 and row 24 ends near
// BasListe.
constexpr int HautListe = 53;
constexpr int BasListe = 454;
// The edit page: first row's top, last row's bottom (the spare row included).
constexpr int HautFiche = 99;
// Edit-page clicks give rows (y − 99) / 16 + 1, and BasFiche 483 allows rows up to 24.
constexpr int BasFiche = 483;
// An index row past the last line stores nothing. After a duplicate name the edit moves here, so
// the rejected name is not written.
constexpr int LigneSupplementaire = 24;
// The background of the selected list row and of the name cell.
constexpr TColor Blanc = 0xFFFFFF;
// The edit page tints the rows of the lines chosen for red, green and blue with these backgrounds,
// in that order.
constexpr std::array<TColor, 3> FondsRaies = {CouleurRVB(255, 208, 208), CouleurRVB(208, 255, 208),
                                              CouleurRVB(208, 208, 255)};

// Both go with the main window that owns them.
QPointer<TIndicesForm> Catalogue;
// Set by FixeParentCatalogue. While it is null, no catalogue window is created and the show
// functions do nothing.
QPointer<QWidget> Parent;

// The window is created, and the file checked, at the first use of the catalogue.
TIndicesForm* AssureCatalogue()
{
    // The window is built once and reused. If it has been destroyed, the QPointer reads null and a
    // new one is made, which checks the file again.
    if (Catalogue == nullptr)
        Catalogue = new TIndicesForm(Parent);
    return Catalogue;
}

// Always black text; the callers use 20 bold for titles and 11 for everything else.
void Police(ICanevas& c, int hauteur, bool gras = false)
{
    c.Police().Nom = "Arial";
    c.Police().FixeHauteur(hauteur);
    c.Police().Gras = gras;
    c.Police().Couleur = clBlack;
}

// Callers pass a right and bottom edge one past the next border, so neighbouring cells share their
// black lines.
void Cellule(ICanevas& c, int x1, int y1, int x2, int y2, TColor fond)
{
    c.Pinceau().Couleur = fond;
    c.Pinceau().Style = TStylePinceau::Plein;
    c.Stylo().Couleur = clBlack;
    c.Rectangle(x1, y1, x2, y2);
}

// The text is centred between x1 and x2 from its measured width; for example x1 0, x2 367 and
// width 100 give x 133. A transparent brush lets the cell colour show behind the text.
void TexteCentre(ICanevas& c, int x1, int x2, int y, const std::string& texte)
{
    c.Pinceau().Style = TStylePinceau::Transparent;
    c.TextOut(x1 + (x2 - x1 - c.TextWidth(texte)) / 2, y, texte);
}

void Texte(ICanevas& c, int x, int y, const std::string& texte)
{
    c.Pinceau().Style = TStylePinceau::Transparent;
    c.TextOut(x, y, texte);
}

void Titre(ICanevas& c, const std::string& titre)
{
    // Filling the whole image wipes the previous page, because the list and edit pages share one
    // image.
    c.Pinceau().Couleur = clBtnFace;
    c.Pinceau().Style = TStylePinceau::Plein;
    c.FillRect(0, 0, LargeurFond, HauteurFond);
    Police(c, -20, true);
    TexteCentre(c, 0, LargeurFond, 0, titre);
    Police(c, -11);
}

std::array<TLongueurOnde, 3> LignesChoisies()
{
    return {LongueursOnde.LongueurOndeRouge, LongueursOnde.LongueurOndeVerte, LongueursOnde.LongueurOndeBleue};
}

bool LigneChoisie(TLongueurOnde ligne)
{
    // A value outside 1..NombreLongueursOnde means no line is chosen for that colour, and its
    // header shows no wavelength.
    return ligne >= 1 && ligne <= NombreLongueursOnde;
}

// A caption too wide for its button breaks at the blank nearest its middle, as the buttons' two lines allow.
QString SurDeuxLignes(QString texte, const QFontMetrics& mesure, int largeur)
{
    // A caption that fits is kept on one line.
    if (mesure.horizontalAdvance(texte) <= largeur)
        return texte;
    // The blank nearest the middle wins, and the first one found wins a tie. For example "Editer
    // ce matériau" (middle 9, blanks at 6 and 9) becomes "Editer ce" over "matériau".
    const int milieu = static_cast<int>(texte.size()) / 2;
    int coupure = -1;
    for (int k = 0; k < texte.size(); ++k)
        if (texte[k] == u' ' && (coupure < 0 || std::abs(k - milieu) < std::abs(coupure - milieu)))
            coupure = k;
    // A caption with no blank stays on one line even if it is too wide.
    if (coupure >= 0)
        texte[coupure] = u'\n';
    return texte;
}

void MessageLecture()
{
    AfficheMessageCatalogue("Quivane - Lecture d'un fichier", "Erreur de lecture d'un fichier");
}

} // namespace

// Only the two edit pages accept typing in the entry box; any other value, listed or not, gives
// false.
bool EditeUnVerre(TModeCatalogue mode)
{
    switch (mode)
    {
    case TModeCatalogue::Nouveau:
    case TModeCatalogue::Editer: return true;
    case TModeCatalogue::Liste:
    case TModeCatalogue::Selectionner: return false;
    }
    return false;
}

TIndicesForm::TIndicesForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(TitreCatalogue));
    // The window shows the table under a caption of its own: it is as wide as the longer of the two needs.
    QWidget* bloc = BlocCentre(this, 405, 526,
                               std::max(LargeurPourLegende(QString::fromUtf8(TitreCatalogue)),
                                        LargeurPourLegende(QString::fromUtf8(TitreTable))));
    Fond = new TImageVue(LargeurFond, HauteurFond, bloc);
    Fond->move(0, 0);
    // Each button is 41 px high to fit two lines of 11 px text, and its caption is wrapped to the
    // width minus a margin.
    const auto bouton = [bloc](const char* texte, int x, int largeur) {
        auto* b = new QPushButton(bloc);
        b->setGeometry(x, 473, largeur, 41);
        QFont police = b->font();
        police.setPixelSize(11);
        b->setFont(police);
        b->setText(SurDeuxLignes(QString::fromUtf8(texte), QFontMetrics(police), largeur - 8));
        return b;
    };
    Bouton_Selectionner = bouton("Sélectionner ce matériau", 24, 73);
    Bouton_Editer = bouton("Editer ce matériau", 121, 73);
    Bouton_Nouveau = bouton("Nouveau matériau", 218, 73);
    Bouton_Annuler = bouton("Annuler", 315, 73);
    Bouton_Valider = bouton("Valider ce matériau et enregistrer", 56, 106);
    Ascenseur = new QScrollBar(Qt::Vertical, bloc);
    // The scroll bar covers the right edge of the 24 list rows, 24 × 16 = 384 px from y 70.
    Ascenseur->setGeometry(361, 70, 17, 384);
    Saisie = new QLineEdit(bloc);
    // The entry box is hidden until an edit page places it over the cell being edited.
    Saisie->hide();
    Saisie->installEventFilter(this);
    // Arrow k sits at the right end of header cell k, where the text leaves 18 px free, and sorts
    // by TColonneCatalogue k + 1.
    for (std::size_t k = 0; k < Fleches.size(); ++k)
    {
        Fleches[k] = new QToolButton(bloc);
        Fleches[k]->setArrowType(Qt::UpArrow);
        Fleches[k]->setCheckable(true);
        Fleches[k]->setGeometry(BordsColonnes[k + 1] - 18 + 1, HautEntetes, 18, 18);
        const auto colonne = static_cast<TColonneCatalogue>(k + 1);
        connect(Fleches[k], &QToolButton::clicked, this, [this, colonne] { TriClick(colonne); });
    }
    // A release on the page image is handled as a click on the painted cells; a double-click
    // selects the material.
    connect(Fond, &TImageVue::SourisRelachee, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { FondMouseUp(x, y); });
    connect(Fond, &TImageVue::DoubleClic, this, [this](int, int) { FondDblClick(); });
    connect(Bouton_Selectionner, &QPushButton::clicked, this, &TIndicesForm::Bouton_SelectionnerClick);
    connect(Bouton_Editer, &QPushButton::clicked, this, &TIndicesForm::Bouton_EditerClick);
    connect(Bouton_Nouveau, &QPushButton::clicked, this, &TIndicesForm::Bouton_NouveauClick);
    connect(Bouton_Annuler, &QPushButton::clicked, this, &TIndicesForm::Bouton_AnnulerClick);
    connect(Bouton_Valider, &QPushButton::clicked, this, &TIndicesForm::Bouton_ValiderClick);
    connect(Ascenseur, &QScrollBar::valueChanged, this, &TIndicesForm::AscenseurChange);
    // The file is checked before the first read that paints the list.
    VerifieCatalogue();
    AfficheListeMatieres();
}

// A table display sorts by name with no selection. After exec it restores the caption and the
// previous sort column, but not the earlier selection.
void TIndicesForm::Montre(TUsageCatalogue usage)
{
    switch (usage)
    {
    case TUsageCatalogue::Choix: exec(); return;
    case TUsageCatalogue::Table:
    {
        const TColonneCatalogue tri = TriColonne;
        setWindowTitle(QString::fromUtf8(TitreTable));
        TriColonne = TColonneCatalogue::Nom;
        LigneSelectionneeCatalogue = 0;
        exec();
        setWindowTitle(QString::fromUtf8(TitreCatalogue));
        TriColonne = tri;
        return;
    }
    }
}

void TIndicesForm::showEvent(QShowEvent* evenement)
{
    // Each show repaints and returns to the list page, whichever page the window was closed on.
    QDialog::showEvent(evenement);
    AfficheListeMatieres();
}

void TIndicesForm::AfficheListeMatieres()
{
    // Every list repaint rereads the catalogue file, so saved edits and a changed file show up at
    // once.
    ModeCatalogue = TModeCatalogue::Liste;
    Bouton_Nouveau->show();
    Bouton_Annuler->show();
    Bouton_Selectionner->hide();
    Bouton_Editer->hide();
    Bouton_Valider->hide();
    Saisie->hide();
    for (std::size_t k = 0; k < Fleches.size(); ++k)
    {
        Fleches[k]->show();
        // Only the current sort column's arrow is shown pressed; this also undoes the toggle a
        // click makes on its own arrow.
        Fleches[k]->setChecked(static_cast<int>(k) + 1 == static_cast<int>(TriColonne));
    }
    ICanevas& c = Fond->Canevas();
    Titre(c, "Indices de réfraction");
    for (std::size_t k = 0; k + 1 < BordsColonnes.size(); ++k)
        Cellule(c, BordsColonnes[k], HautEntetes, BordsColonnes[k + 1] + 1, BasEntetes + 1, clBtnFace);
    const std::array<TLongueurOnde, 3> lignes = LignesChoisies();
    if (LigneChoisie(lignes[0]))
        TexteCentre(c, BordsColonnes[0], BordsColonnes[1] - 18, 45, "ν");
    const std::array<const char*, 3> entetes = {"N Rouge", "N Vert", "N Bleu"};
    for (std::size_t k = 0; k < 3; ++k)
    {
        const int x = BordsColonnes[k + 1];
        Texte(c, x + 5, 37, entetes[k]);
        if (LigneChoisie(lignes[k]))
            Texte(c, x + 3, 53,
                  "λ = " + FormateNombre(TableLongueursOnde[static_cast<std::size_t>(lignes[k])], "#0.#") +
                      (lignes[k] == 1 ? "nm" : " nm"));
    }
    Texte(c, 295, 45, "Matériau");

    // A read error is reported, and the list still shows whatever materials were read.
    const TCatalogueLu catalogue = LitCatalogue();
    NombreMatieres = static_cast<int>(catalogue.Matieres.size());
    if (catalogue.Erreur)
        MessageLecture();
    if (NombreMatieres <= LignesVisibles)
    {
        Ascenseur->hide();
        PremiereLigneCatalogue = 0;
    }
    else
    {
        // The blocker keeps the range change from calling AscenseurChange, which would repaint
        // again and clear the selection. For example 30 materials give the range 0..6, and the
        // first row shown is min(value, 6).
        const QSignalBlocker bloque(Ascenseur);
        Ascenseur->setRange(0, NombreMatieres - LignesVisibles);
        Ascenseur->setPageStep(LignesVisibles);
        Ascenseur->show();
        PremiereLigneCatalogue = std::min(Ascenseur->value(), NombreMatieres - LignesVisibles);
    }
    // Ordre maps a sorted position to a material number counted from 1; that number also indexes
    // Matieres after subtracting 1.
    const std::vector<int> ordre = OrdreMatieres(catalogue, TriColonne, LongueursOnde);
    const bool selection = LigneSelectionneeCatalogue >= 1 && LigneSelectionneeCatalogue <= LignesVisibles;
    Bouton_Selectionner->setVisible(selection);
    Bouton_Editer->setVisible(selection);
    // Rows with no material keep 0, so NumeroSelectionne gives 0 for them.
    NumeroMatiereLigne.fill(0);
    for (int i = 1; i <= LignesVisibles; ++i)
    {
        const int y = HautListe + HauteurLigne * i;
        const TColor fond = i == LigneSelectionneeCatalogue ? Blanc : clBtnFace;
        for (std::size_t k = 0; k + 1 < BordsColonnes.size(); ++k)
            Cellule(c, BordsColonnes[k], y, BordsColonnes[k + 1] + 1, y + HauteurLigne + 1, fond);
        const int position = PremiereLigneCatalogue + i;
        // Rows past the end keep their empty cells and stay selectable only if within the count,
        // which FondMouseUp checks.
        if (position > NombreMatieres)
            continue;
        const int numero = ordre[static_cast<std::size_t>(position - 1)];
        NumeroMatiereLigne[static_cast<std::size_t>(i)] = numero;
        const TMatiereCatalogue& m = catalogue.Matieres[static_cast<std::size_t>(numero - 1)];
        const std::string abbe = TexteAbbe(m, LongueursOnde);
        // An Abbe number written as "0" leaves its cell empty.
        if (abbe != "0")
            Texte(c, BordsColonnes[0] + 2, y + 2, "   " + abbe);
        for (std::size_t k = 0; k < 3; ++k)
            Texte(c, BordsColonnes[k + 1] + 2, y + 2,
                  "   " + FormateNombre(LitNombre(TexteIndiceLigne(m, lignes[k]), PolitiqueDialogue), "#0.000000"));
        Texte(c, BordsColonnes[4] + 3, y + 2, m.Lignes[0]);
    }
    Fond->update();
    // The constructor paints before the window is visible, so the focus is set only when it is.
    if (isVisible())
        Bouton_Annuler->setFocus();
}

void TIndicesForm::AfficheFicheMatiere()
{
    for (QToolButton* fleche : Fleches)
        fleche->hide();
    Bouton_Selectionner->hide();
    Bouton_Editer->hide();
    Bouton_Nouveau->hide();
    Bouton_Annuler->show();
    // Valider appears when an existing material is edited, or for a new one once it has a name.
    Bouton_Valider->setVisible(ModeCatalogue == TModeCatalogue::Editer || !Materiau.Nom.empty());
    ICanevas& c = Fond->Canevas();
    Titre(c, "Nouveau matériau");
    Cellule(c, 40, 30, 145, 50, clBtnFace);
    TexteCentre(c, 40, 150, 32, "Nom du matériau :");
    Cellule(c, 144, 30, 280, 50, Blanc);
    // At most 23 characters are shown, matching the name box's length limit.
    Texte(c, 149, 32, Materiau.Nom.substr(0, 23));
    const std::array<std::array<const char*, 3>, 3> entetes = {
        {{"Désignation", "de", "l'indice"}, {"Longueur", "d'onde", "(nm)"}, {"Indice", "de", "réfraction"}}};
    const std::array<int, 4> bords = {40, 129, 199, 290};
    for (std::size_t k = 0; k < 3; ++k)
    {
        Cellule(c, bords[k], 55, bords[k + 1] + 1, HautFiche + 1, clBtnFace);
        for (std::size_t l = 0; l < 3; ++l)
            TexteCentre(c, bords[k], bords[k + 1], std::array<int, 3>{57, 71, 83}[l], entetes[k][l]);
    }
    const std::array<TLongueurOnde, 3> lignes = LignesChoisies();
    // If one line is chosen for several colours, the tint of the later colour wins, blue over
    // green over red.
    for (int i = 1; i <= NombreLongueursOnde; ++i)
    {
        TColor fond = clBtnFace;
        for (std::size_t k = 0; k < 3; ++k)
            if (lignes[k] == i)
                fond = FondsRaies[k];
        // Row i is painted from 82 + 16·i, so row 1 spans 98 to 115, just under the header cells
        // ending at 99.
        const int y = 82 + HauteurLigne * i;
        for (std::size_t k = 0; k < 3; ++k)
            Cellule(c, bords[k], y, bords[k + 1] + 1, y + 17, fond);
        const auto ligne = static_cast<std::size_t>(i);
        TexteCentre(c, bords[0], bords[1], y + 2, NomsLongueursOnde[ligne]);
        const std::string nm = FormateNombre(TableLongueursOnde[ligne], "#0.0");
        Texte(c, 170 - c.TextWidth(nm), y + 2, nm);
        // An index below 1 counts as absent and leaves the cell empty.
        if (Materiau.Indices[ligne] >= 1)
            Texte(c, 214, y + 2, FormateNombre(Materiau.Indices[ligne], "#0.000000"));
    }
    Fond->update();
    // Row 0 is the name, edited in the name cell with up to 23 characters. Any other row puts an
    // 8-character box over its index cell; the spare row starts empty.
    if (LigneEdition <= 0)
    {
        Saisie->setGeometry(145, 31, 134, 18);
        Saisie->setMaxLength(23);
        Saisie->setText(QString::fromStdString(Materiau.Nom));
    }
    else
    {
        Saisie->setGeometry(200, HautFiche + HauteurLigne * (LigneEdition - 1), 90, 15);
        Saisie->setMaxLength(8);
        const float indice =
            LigneEdition <= NombreLongueursOnde ? Materiau.Indices[static_cast<std::size_t>(LigneEdition)] : 0.0f;
        Saisie->setText(indice >= 1 ? QString::fromStdString(FormateNombre(indice, "#0.000000")) : QString());
    }
    Saisie->show();
    // Selecting the whole text lets new typing replace the old value.
    Saisie->selectAll();
    Saisie->setFocus();
}

void TIndicesForm::ValideIndiceMatiere()
{
    // The flag is cleared on every call, so only the last validation decides whether Enter may
    // move on.
    ErreurLecture = false;
    const std::string texte = Saisie->text().toStdString();
    if (LigneEdition == 0)
    {
        Materiau.Nom = texte;
        return;
    }
    // The name row stores its text as typed. Rows outside 1..LigneSupplementaire store nothing.
    if (LigneEdition < 1 || LigneEdition > LigneSupplementaire)
        return;
    float valeur = 0;
    switch (ValeurIndiceMatiere(texte, valeur))
    {
    case TValeurIndice::Ignoree: break;
    case TValeurIndice::Negative: Services().Bip->Bip(BipDefaut); break;
    case TValeurIndice::Stockee:
        // The spare row below the last line is never saved.
        if (LigneEdition <= NombreLongueursOnde)
            Materiau.Indices[static_cast<std::size_t>(LigneEdition)] = valeur;
        break;
    // On a refused value Enter stays on the row, as SaisieTouche skips the advance, and it beeps.
    case TValeurIndice::Refusee:
        ErreurLecture = true;
        Services().Bip->Bip(BipDefaut);
        break;
    }
}

// Enter and Down go one row down and wrap from the last line to the name, row 0. Up goes the other
// way. Enter does not move after a refused value. Escape returns to the list without saving.
void TIndicesForm::SaisieTouche(int touche)
{
    if (!EditeUnVerre(ModeCatalogue))
        return;
    switch (touche)
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ValideIndiceMatiere();
        if (!ErreurLecture)
            LigneEdition = LigneEdition >= NombreLongueursOnde ? 0 : LigneEdition + 1;
        AfficheFicheMatiere();
        break;
    case Qt::Key_Up:
        ValideIndiceMatiere();
        LigneEdition = LigneEdition <= 0 ? NombreLongueursOnde : LigneEdition - 1;
        AfficheFicheMatiere();
        break;
    case Qt::Key_Down:
        ValideIndiceMatiere();
        LigneEdition = LigneEdition >= NombreLongueursOnde ? 0 : LigneEdition + 1;
        AfficheFicheMatiere();
        break;
    case Qt::Key_Escape: AfficheListeMatieres(); break;
    default: break;
    }
}

void TIndicesForm::SaisieExit()
{
    if (!EditeUnVerre(ModeCatalogue) || !Saisie->isVisible())
        return;
    // Only a name can be another material's: an index row's text is no name.
    if (LigneEdition == 0 && NomDejaEnregistre(Saisie->text().toStdString(), NumeroSelectionne()))
    {
        AfficheMessageCatalogue("Quivane - Vérification du matériau",
                                "Erreur : Un matériau est déjà enregistré sous ce nom.");
        // After the message, the edit moves to the spare row, which stores nothing, and
        // AfficheFicheMatiere shows the box there again.
        LigneEdition = LigneSupplementaire;
        AfficheFicheMatiere();
        return;
    }
    ValideIndiceMatiere();
}

bool TIndicesForm::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Saisie && evenement->type() == QEvent::KeyPress)
    {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Up || touche == Qt::Key_Down ||
            touche == Qt::Key_Escape)
        {
            // These keys are consumed so the entry box does not handle them and Enter does not
            // press a dialog button.
            SaisieTouche(touche);
            return true;
        }
    }
    if (objet == Saisie && evenement->type() == QEvent::FocusOut)
    {
        // A message box or a menu taking the focus for a moment is no leaving of the box.
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
        if (raison != Qt::PopupFocusReason && raison != Qt::ActiveWindowFocusReason)
            SaisieExit();
    }
    return QDialog::eventFilter(objet, evenement);
}

void TIndicesForm::keyPressEvent(QKeyEvent* evenement)
{
    // F1 opens the help contents.
    if (evenement->key() == Qt::Key_F1)
        DemandeAide(TDemandeAide::Sommaire);
    // Esc acts as "Annuler": back to the list from an edit page, closing from the list.
    else if (evenement->key() == Qt::Key_Escape)
        Bouton_AnnulerClick();
    else
        QDialog::keyPressEvent(evenement);
}

void TIndicesForm::FondMouseUp(int x, int y)
{
    if (ModeCatalogue == TModeCatalogue::Liste)
    {
        // List rows are counted from BasEntetes, for example y 100 gives (100 − 70) / 16 + 1 = 2.
        // A row past the last material, or a click outside the list, clears the selection.
        if (x > BordsColonnes.front() && x < BordsColonnes.back() && y > BasEntetes && y < BasListe)
        {
            const int ligne = (y - BasEntetes) / HauteurLigne + 1;
            LigneSelectionneeCatalogue = PremiereLigneCatalogue + ligne <= NombreMatieres ? ligne : 0;
        }
        else
            LigneSelectionneeCatalogue = 0;
        AfficheListeMatieres();
        return;
    }
    if (!EditeUnVerre(ModeCatalogue))
        return;
    // A click on the name cell first validates the row being edited and then moves the box to the
    // name.
    if (x > 145 && x < 280 && y > 30 && y < 49)
    {
        ValideIndiceMatiere();
        LigneEdition = 0;
        AfficheFicheMatiere();
    }
    else if (x > BordsColonnes.front() && x < BordsColonnes.back() && y > HautFiche && y < BasFiche)
    {
        ValideIndiceMatiere();
        LigneEdition = (y - HautFiche) / HauteurLigne + 1;
        AfficheFicheMatiere();
    }
}

void TIndicesForm::FondDblClick()
{
    // The release before a double-click has already selected the row, so NumeroSelectionne names
    // the clicked material.
    if (NumeroSelectionne() != 0)
        SelectionneMatiere();
}

void TIndicesForm::Bouton_SelectionnerClick()
{
    if (ModeCatalogue == TModeCatalogue::Liste && NumeroSelectionne() != 0)
        SelectionneMatiere();
}

void TIndicesForm::Bouton_EditerClick()
{
    if (ModeCatalogue == TModeCatalogue::Liste && NumeroSelectionne() != 0)
        ChargeMatiere();
}

void TIndicesForm::Bouton_NouveauClick()
{
    // A new material starts blank with no selection; the scroll bar is hidden and typing starts at
    // the name.
    ModeCatalogue = TModeCatalogue::Nouveau;
    Materiau = TMateriau{};
    LigneSelectionneeCatalogue = 0;
    Ascenseur->hide();
    LigneEdition = 0;
    AfficheFicheMatiere();
}

void TIndicesForm::Bouton_ValiderClick()
{
    // A new material is saved with number 0 once it has a name; an edited one is saved under the
    // selected number, kept from the list. Both cases return to the list, which rereads the file.
    if (ModeCatalogue == TModeCatalogue::Nouveau && !Materiau.Nom.empty())
        EnregistreMatiere(0, Materiau);
    else if (ModeCatalogue == TModeCatalogue::Editer && NumeroSelectionne() != 0)
        EnregistreMatiere(NumeroSelectionne(), Materiau);
    AfficheListeMatieres();
}

void TIndicesForm::Bouton_AnnulerClick()
{
    // From the list, Annuler closes the window; from an edit page it returns to the list without
    // saving.
    if (ModeCatalogue == TModeCatalogue::Liste)
        reject();
    else
        AfficheListeMatieres();
}

void TIndicesForm::TriClick(TColonneCatalogue colonne)
{
    // The sort is remembered even when not on the list page; the next list paint applies it.
    TriColonne = colonne;
    if (ModeCatalogue == TModeCatalogue::Liste)
        AfficheListeMatieres();
}

void TIndicesForm::AscenseurChange(int position)
{
    if (ModeCatalogue != TModeCatalogue::Liste)
        return;
    // The first row is clamped to the last full page, and the selection is cleared because the
    // rows now hold other materials.
    PremiereLigneCatalogue = std::min(position, std::max(0, NombreMatieres - LignesVisibles));
    LigneSelectionneeCatalogue = 0;
    AfficheListeMatieres();
}

int TIndicesForm::NumeroSelectionne() const
{
    const int ligne = LigneSelectionneeCatalogue;
    // Only rows 1..LignesVisibles map to a material; any other selection, or an empty row, gives
    // 0.
    return ligne >= 1 && ligne <= LignesVisibles ? NumeroMatiereLigne[static_cast<std::size_t>(ligne)] : 0;
}

const TMatiereCatalogue* TIndicesForm::MatiereSelectionneeLue(TCatalogueLu& catalogue) const
{
    // The pointer points into the caller's catalogue, so it is valid only while that object lives.
    // A number beyond the file's materials, for example after the file changed, gives nullptr.
    catalogue = LitCatalogue(false);
    if (catalogue.Erreur)
        MessageLecture();
    const int numero = NumeroSelectionne();
    if (numero < 1 || numero > static_cast<int>(catalogue.Matieres.size()))
        return nullptr;
    return &catalogue.Matieres[static_cast<std::size_t>(numero - 1)];
}

void TIndicesForm::ChargeMatiere()
{
    ModeCatalogue = TModeCatalogue::Editer;
    Ascenseur->hide();
    TCatalogueLu catalogue;
    if (const TMatiereCatalogue* m = MatiereSelectionneeLue(catalogue))
    {
        // Lignes[0] holds the name and Lignes[k] the index text of line k.
        Materiau.Nom = m->Lignes[0];
        for (std::size_t k = 1; k < m->Lignes.size(); ++k)
            Materiau.Indices[k] = static_cast<float>(LitNombre(m->Lignes[k], PolitiqueDialogue));
    }
    LigneEdition = 0;
    AfficheFicheMatiere();
}

void TIndicesForm::SelectionneMatiere()
{
    // The window closes with accept even when the material could no longer be read.
    ModeCatalogue = TModeCatalogue::Selectionner;
    TCatalogueLu catalogue;
    if (const TMatiereCatalogue* m = MatiereSelectionneeLue(catalogue))
        ::SelectionneMatiere(*m);
    accept();
}

void FixeParentCatalogue(QWidget* parent)
{
    Parent = parent;
}

// Without the main window there is no catalogue window: the catalogue reads as missing and nothing is chosen.
TCatalogueLu LitCatalogueFenetre()
{
    if (Parent == nullptr)
        return TCatalogueLu{{}, true};
    // Creating the window first checks the file before this read.
    AssureCatalogue();
    return LitCatalogue();
}

void MontreCatalogue()
{
    // Without the main window nothing is shown.
    if (Parent != nullptr)
        AssureCatalogue()->Montre();
}

void MontreTableCatalogue()
{
    // The table display sorts by name and restores the sort when it closes.
    if (Parent != nullptr)
        AssureCatalogue()->Montre(TUsageCatalogue::Table);
}
