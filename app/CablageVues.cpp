// The page's widgets that show what the views and the sheet's blocks leave in their records.
#include "app/CablageVues.h"

#include "app/Etat.h"
#include "app/FichierFenetre.h"
#include "app/Principale.h"
#include "app/Rafraichissement.h"
#include "editing/ClicsFiche.h"
#include "editing/OuvreCellules.h"
#include "editing/BoiteSaisie.h"
#include "editing/OuvreSaisie.h"
#include "editing/SourisTableaux.h"
#include "optics/Modele.h"
#include "platform/CanevasQt.h"
#include "platform/Couleurs.h"
#include "platform/ImageVue.h"
#include "sections/Cadre.h"
#include "sections/CoupeDispositif.h"
#include "sections/EtatCoupes.h"
#include "sheet/BlocSchmidt.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/TableauGroupe.h"
#include "stars/EtatEtoiles.h"
#include "stars/EtoileUnique.h"
#include "stars/PageEtoiles.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include <array>

namespace {

// Sizes of the controls the records leave unsized; the blocks and views set only their places.
void DimensionneControles(const QFontMetrics& mesure)
{
    // The lambda fills only the sides still at zero, so a size that a block or view already put in
    // the record stays as it is. A side given as 0 here stays 0.
    const auto taille = [](TControle& controle, int largeur, int hauteur) {
        if (controle.Width == 0)
            controle.Width = largeur;
        if (controle.Height == 0)
            controle.Height = hauteur;
    };
    taille(EtatFiche.Controles.BoxDistance, 50, 17);
    taille(EtatFiche.Controles.BoutonRayons, 180, 17);
    // The label is as wide as its fixed caption measured in the controls' font, plus 2 pixels, so
    // it follows the font PoliceControles chooses rather than a fixed count.
    taille(EtatFiche.Controles.LabelDistanceAxe, mesure.horizontalAdvance(QStringLiteral("Distance à l'axe = ")) + 2,
           15);
    taille(EtatFiche.Controles.LabelUnites, 20, 15);
    // The banner gets no width here; Applique takes it from the label's size hint each time the
    // caption is set.
    taille(EtatFiche.Controles.LabelOcculte, 0, 15);
    taille(EtatFiche.Controles.BoutonLame, 260, 17);
    taille(EtatFiche.Controles.BoutonChampCourbe, 100, 21);
}

// The controls use the page's font with its family replaced and its size set to 11 pixels, so the
// measure in DimensionneControles matches what the labels draw.
QFont PoliceControles(const QWidget* page)
{
    QFont police = page->font();
    police.setFamily(QStringLiteral("Liberation Sans"));
    police.setPixelSize(11);
    return police;
}

// The box's arrows start where its clicks start stepping instead of opening the value.
constexpr int DebutFleches = 36;

// The distance box's own picture: the white value cell on the left, two arrows on a button face on the right; the
// views repaint only the value cell.
void DessineBoiteDistance(ICanevas& c)
{
    // The box is drawn once, at construction, at its fixed image size; later refreshes do not
    // redraw the arrows.
    const int largeur = c.Largeur();
    const int hauteur = c.Hauteur();
    c.Stylo() = TStylo{};
    c.Pinceau() = {clWhite, TStylePinceau::Plein};
    // The white cell first covers the whole box, then the button face is painted over it from
    // DebutFleches to the right edge.
    c.Rectangle(0, 0, largeur, hauteur);
    c.Pinceau() = {clBtnFace, TStylePinceau::Plein};
    c.Rectangle(DebutFleches, 0, largeur, hauteur);
    // A line at half height splits the face into an upper arrow half and a lower arrow half.
    c.MoveTo(DebutFleches, hauteur / 2);
    c.LineTo(largeur, hauteur / 2);
    c.Pinceau() = {clBlack, TStylePinceau::Plein};
    // With the 50-pixel width given at construction, milieu = (36 + 50) / 2 = 43, so both
    // triangles span x 40 to 46.
    const int milieu = (DebutFleches + largeur) / 2;
    const std::array<TPointCanevas, 3> haut = {{{milieu - 3, 6}, {milieu + 3, 6}, {milieu, 3}}};
    // The lower triangle mirrors the upper one from the bottom edge. At a height of 17 its base is
    // at y 10 and its tip at y 13, against 6 and 3 above.
    const std::array<TPointCanevas, 3> bas = {
        {{milieu - 3, hauteur - 7}, {milieu + 3, hauteur - 7}, {milieu, hauteur - 4}}};
    c.Polygon(haut);
    c.Polygon(bas);
}

// A hidden control is disabled too: nothing but what the sheet shows takes a click.
void Place(QWidget* widget, const TControle& controle)
{
    // This runs on every Applique, so a change in a record's place or size shows at the next
    // refresh. update asks for a repaint even when the geometry is unchanged.
    widget->setGeometry(controle.Left, controle.Top, controle.Width, controle.Height);
    widget->setVisible(controle.Visible);
    widget->setEnabled(controle.Visible);
    widget->update();
}

} // namespace

// The widgets are wired to the shared sheet records here. The object registers itself in
// CablageVues only at the end, so AppliqueCablageVues does nothing until every widget and canvas
// below exists.
TCablageVues::TCablageVues(QWidget* fiche, QWidget* ligne, QWidget* saisie, QStatusBar* barreEtat)
    : QObject(fiche), BarreEtat_(barreEtat)
{
    // The group images lie under the row highlights, the other controls under the edit box that may open on them.
    const auto image = [fiche, ligne](int largeur, int hauteur) {
        // Each image is a child of the sheet and stays hidden until Applique places it from its
        // record.
        auto* vue = new TImageVue(largeur, hauteur, fiche);
        vue->hide();
        vue->stackUnder(ligne);
        return vue;
    };
    TableauKlevtsov = image(762, 284);
    CaseZf = image(75, 17);
    // The objective's computed back focus stays readable while its row is the one edited: over the row highlight,
    // under the entry box.
    CaseZf->stackUnder(saisie);
    LigneMiroir = image(762, 17);
    EpaisseurOff = image(47, 17);
    const QFont police = PoliceControles(fiche);
    // The widgets created below have no parent, so this lambda makes the sheet their parent, gives
    // them the shared font, hides them and stacks them under the entry box.
    const auto controle = [fiche, saisie, &police](QWidget* widget) {
        widget->setParent(fiche);
        widget->setFont(police);
        widget->hide();
        widget->stackUnder(saisie);
    };
    // The distance box is an image rather than a spin box. It gets its picture drawn here, and its
    // clicks arrive through the image's press and release signals.
    BoxDistance = new TImageVue(50, 17, fiche);
    DessineBoiteDistance(BoxDistance->Canevas());
    controle(BoxDistance);
    BoutonLame = new QPushButton;
    BoutonChampCourbe = new QPushButton;
    BoutonRayons = new QPushButton;
    LabelDistanceAxe = new QLabel(QStringLiteral("Distance à l'axe = "));
    LabelUnites = new QLabel;
    LabelOcculte = new QLabel;
    CheckBox1 = new QCheckBox(QStringLiteral("Secondaire métallisé sur la lame"));
    for (QWidget* widget : std::initializer_list<QWidget*>{BoutonLame, BoutonChampCourbe, BoutonRayons,
                                                           LabelDistanceAxe, LabelUnites, LabelOcculte, CheckBox1})
        controle(widget);
    // The entry box keeps the keyboard: a click on these is not a move away from the value being typed.
    for (QAbstractButton* bouton :
         std::initializer_list<QAbstractButton*>{BoutonLame, BoutonChampCourbe, BoutonRayons, CheckBox1})
        bouton->setFocusPolicy(Qt::NoFocus);
    QFont gras = police;
    gras.setBold(true);
    LabelOcculte->setFont(gras);
    // The banner fills its background, so the Window colour that Applique puts in its palette
    // shows behind the white caption.
    LabelOcculte->setAutoFillBackground(true);
    // Sizes are filled only after the font is chosen, so the caption measure uses the same font
    // the labels draw with.
    DimensionneControles(QFontMetrics(police));

    // The sheet and star code draw into these canvases through the records. The destructor resets
    // both records.
    EtatFiche.ImagesGroupe = {&TableauKlevtsov->Canevas(), &CaseZf->Canevas(), &LigneMiroir->Canevas(),
                              &EpaisseurOff->Canevas()};
    EtatEtoiles.ImagesEtoiles.BoiteDistance = &BoxDistance->Canevas();

    // The buttons call their sheet handlers with no arguments; the check box passes its new
    // checked state.
    connect(BoutonLame, &QPushButton::clicked, this, [] { FicheBoutonLameClick(); });
    connect(BoutonChampCourbe, &QPushButton::clicked, this, [] { FicheBoutonChampCourbeClick(); });
    connect(BoutonRayons, &QPushButton::clicked, this, [] { FicheBoutonRayonsClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [](bool coche) { FicheCheckBox1Click(coche); });
    // Only the left button reaches the distance box handlers. Unlike the images wired through
    // RelieSouris, no page redraw follows here.
    connect(BoxDistance, &TImageVue::SourisEnfoncee, this,
            [](Qt::MouseButton bouton, Qt::KeyboardModifiers, bool, int x, int y) {
                if (bouton == Qt::LeftButton)
                    FicheBoxDistanceMouseDown(x, y);
            });
    connect(BoxDistance, &TImageVue::SourisRelachee, this,
            [](Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
                if (bouton == Qt::LeftButton)
                    FicheBoxDistanceMouseUp(x, y);
            });
    RelieSouris(TableauKlevtsov, FicheTableauKlevtsovMouseDown, FicheTableauKlevtsovMouseUp);
    RelieSouris(LigneMiroir, FicheLigneMiroirMouseDown, FicheLigneMiroirMouseUp);
    CablageVues = this;
}

TCablageVues::~TCablageVues()
{
    CablageVues = nullptr;
    EtatFiche.ImagesGroupe = TImagesGroupe{};
    EtatEtoiles.ImagesEtoiles = TImagesEtoiles{};
}

// Applique reads EtatFiche, EtatCoupes and Instrument. The only record it writes back is the
// banner's width and left.
void TCablageVues::Applique()
{
    // The banner is not in this table: its width depends on the caption, which is only set below.
    const std::pair<QWidget*, const TControle*> places[] = {{TableauKlevtsov, &EtatFiche.Controles.TableauKlevtsov},
                                                            {CaseZf, &EtatFiche.Controles.CaseZf},
                                                            {LigneMiroir, &EtatFiche.Controles.LigneMiroir},
                                                            {EpaisseurOff, &EtatFiche.Controles.EpaisseurOff},
                                                            {BoxDistance, &EtatFiche.Controles.BoxDistance},
                                                            {BoutonLame, &EtatFiche.Controles.BoutonLame},
                                                            {BoutonChampCourbe, &EtatFiche.Controles.BoutonChampCourbe},
                                                            {BoutonRayons, &EtatFiche.Controles.BoutonRayons},
                                                            {LabelDistanceAxe, &EtatFiche.Controles.LabelDistanceAxe},
                                                            {LabelUnites, &EtatFiche.Controles.LabelUnites},
                                                            {CheckBox1, &EtatFiche.Controles.CheckBox1}};
    for (const auto& [widget, controle] : places)
        Place(widget, *controle);

    // Place enabled the box by its visibility alone; CheckBox1Active can still grey it out while
    // it is shown.
    CheckBox1->setEnabled(EtatFiche.Controles.CheckBox1.Visible && EtatFiche.Controles.CheckBox1Active);
    // setChecked does not emit clicked, so this refresh never runs FicheCheckBox1Click.
    CheckBox1->setChecked(Instrument.SecondaireSurMenisque);
    BoutonLame->setText(QString::fromStdString(EtatFiche.LegendesBoutonsLame.BoutonLame));
    BoutonChampCourbe->setText(Instrument.ChampCourbe ? QStringLiteral("Champ courbe") : QStringLiteral("Champ plan"));
    BoutonRayons->setText(QString::fromStdString(EtatCoupes.LegendesDispositif.BoutonRayons));
    LabelUnites->setText(QString::fromStdString(EtatCoupes.LegendesDispositif.Unites));

    // The banner sizes itself to its caption and keeps to its place: the drawing's right edge, or a given left.
    LabelOcculte->setText(QString::fromStdString(EtatCoupes.BandeauOcculte.Legende));
    QPalette palette = LabelOcculte->palette();
    palette.setColor(QPalette::Window, CouleurQt(EtatCoupes.BandeauOcculte.Couleur));
    palette.setColor(QPalette::WindowText, Qt::white);
    LabelOcculte->setPalette(palette);
    TControle& bandeau = EtatFiche.Controles.LabelOcculte;
    // The width goes back into the record before PositionBandeau uses it, so the left edge is
    // computed for the current caption's width.
    bandeau.Width = LabelOcculte->sizeHint().width();
    bandeau.Left = PositionBandeau(bandeau.Width);
    Place(LabelOcculte, bandeau);
    // Only a shown banner is raised above the other controls of the sheet.
    if (bandeau.Visible)
        LabelOcculte->raise();
}

void TCablageVues::MontreStatut(const std::string& texte)
{
    // An empty text leaves the previous message on the status bar.
    if (!texte.empty())
        BarreEtat_->showMessage(QString::fromStdString(texte));
}

void RelieSouris(TImageVue* image, void (*appui)(int, int), void (*relache)(int, int))
{
    // The image is the connection's context, so the connections end when the image is destroyed.
    // The button and modifiers are dropped, so any mouse button reaches the handler.
    QObject::connect(image, &TImageVue::SourisEnfoncee, image,
                     [appui](Qt::MouseButton, Qt::KeyboardModifiers, bool, int x, int y) {
                         appui(x, y);
                         MontreEditionPage();
                     });
    QObject::connect(image, &TImageVue::SourisRelachee, image,
                     [relache](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                         relache(x, y);
                         MontreEditionPage();
                     });
}

void AppliqueCablageVues()
{
    // Before the constructor has run, or after the destructor has run, there are no widgets to
    // apply.
    if (CablageVues != nullptr)
        CablageVues->Applique();
}

void RouvreSaisieApresOuverture()
{
    // A Lunette reopens the group radius entry. Any other type except Aucun reopens the entry
    // diameter, and Aucun reopens nothing.
    if (Instrument.TypeInstrument == TTypeInstrument::Lunette)
        OuvreSaisieRayonGroupe();
    else if (Instrument.TypeInstrument != TTypeInstrument::Aucun)
        OuvreSaisieDiametreEntree();
}
