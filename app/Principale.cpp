// The main window: its menus, commands, tool bar, status bar and the page `Fiche` moved by two scroll bars.
#include "app/Principale.h"

#include "app/AnnulerRefaire.h"
#include "app/CablageVues.h"
#include "app/CommandesFichier.h"
#include "app/Demarrage.h"
#include "app/Effacement.h"
#include "app/Enregistrement.h"
#include "app/Etat.h"
#include "app/FichierFenetre.h"
#include "app/Formules.h"
#include "app/Historique.h"
#include "app/Impression.h"
#include "app/ListesFiche.h"
#include "app/Messages.h"
#include "app/Outils.h"
#include "app/RaccourcisFenetre.h"
#include "app/Rafraichissement.h"
#include "app/Vues.h"
#include "dialogs/Champ.h"
#include "dialogs/ConfigInstrument.h"
#include "dialogs/DialoguesReglages.h"
#include "dialogs/Dispositif.h"
#include "dialogs/Homothetie.h"
#include "dialogs/Index.h"
#include "dialogs/OculaireChoix.h"
#include "dialogs/Position.h"
#include "dialogs/Ross.h"
#include "dialogs/Optimisation.h"
#include "dialogs/Preferences.h"
#include "dialogs/Unique.h"
#include "editing/BoiteSaisie.h"
#include "editing/ChoixVerre.h"
#include "editing/ClicsFiche.h"
#include "editing/CommandesLignes.h"
#include "editing/ListeTypes.h"
#include "editing/OuvreCellules.h"
#include "editing/OuvreSaisie.h"
#include "editing/Ports.h"
#include "editing/SourisTableaux.h"
#include "editing/CadresTables.h"
#include "editing/Touches.h"
#include "editing/Valide.h"
#include "optics/Modele.h"
#include "optics/Notifications.h"
#include "platform/ImageVue.h"
#include "sheet/ControlesBlocs.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "stars/Champ.h"
#include "stars/ChampPage.h"
#include "stars/EtatEtoiles.h"
#include "stars/PageEtoiles.h"
#include "stars/SourisDessin.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {

// Width of the page image and the sheet's first width. With the height below, it is also the
// screen size assumed when no screen is found. The sheet starts this tall until RedessinePage
// sizes it from the page's content.
constexpr int LargeurFenetre = 800;
constexpr int HauteurFenetre = 800;

// Builds a menu command from UTF-8 text. The tool tip and status tip are the text without its '&'
// marks, so "Cou&per" shows "Couper". Every command starts disabled: the constructor enables those
// that are always available, and the page states or the window's own methods enable the rest.
QAction* Commande(QObject* parent, const char* libelle, const QKeySequence& raccourci = {})
{
    auto* action = new QAction(QString::fromUtf8(libelle), parent);
    action->setShortcut(raccourci);
    QString indication = action->text();
    indication.remove(QLatin1Char('&'));
    action->setToolTip(indication);
    action->setStatusTip(indication);
    action->setEnabled(false);
    return action;
}

// A tool-bar image of one to three letters, for the commands the style has no picture for.
QIcon IconeLettres(const QString& lettres)
{
    // The 24-pixel square matches the tool bar's icon size, and the transparent fill leaves only
    // the dark blue frame and the letters. A text of more than two letters gets a 9-pixel font to
    // fit, so "Imp" and "Sous" are drawn at 9 pixels and "Cp" at 12.
    QPixmap image(24, 24);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    QFont police = peintre.font();
    police.setPixelSize(lettres.size() > 2 ? 9 : 12);
    police.setBold(true);
    peintre.setFont(police);
    peintre.setPen(QColor(0, 0, 128));
    peintre.drawRect(1, 1, 21, 21);
    peintre.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, lettres);
    return QIcon(image);
}

// A checkable text button that stands for a view command. Its enabled state follows the command
// through the action's changed signal, and a click triggers the command. Its checked state is not
// tied to the command: SynchroniseBoutonsVue sets it from Etat.BoutonsVue.
QToolButton* BoutonVue(QToolBar* barre, QAction* commande, const char* libelle)
{
    auto* bouton = new QToolButton(barre);
    bouton->setText(QString::fromUtf8(libelle));
    bouton->setToolTip(commande->toolTip());
    bouton->setCheckable(true);
    bouton->setEnabled(commande->isEnabled());
    QObject::connect(commande, &QAction::changed, bouton,
                     [bouton, commande] { bouton->setEnabled(commande->isEnabled()); });
    QObject::connect(bouton, &QToolButton::clicked, commande, &QAction::trigger);
    barre->addWidget(bouton);
    return bouton;
}

}

TPrincipale::TPrincipale(QWidget* parent) : QMainWindow(parent)
{
    // Set first, because the hooks and commands wired below reach the window through Principale
    // rather than through this.
    Principale = this;
    setWindowTitle(QStringLiteral("Quivane"));
    // The actions come before the menus and the tool bar, which add them. The page comes before
    // RelieDessin and the wiring objects, which take its images, the entry box and the sheet.
    CreeActions();
    CreeMenus();
    CreeBarreOutils();
    CreePage();
    // The status bar uses an 11-pixel font, the same size as the entry box's.
    QFont police = statusBar()->font();
    police.setPixelSize(11);
    statusBar()->setFont(police);
    statusBar()->showMessage(QString());
    RelieDessin();
    new TCablageVues(Fiche, Ligne, Saisie, statusBar());
    // The starting size, kept until AppliqueGeometrie applies a stored geometry.
    resize(820, 750);
    // The entry box shows its model: at the end of each refresh, and whenever an editor changes it.
    InstalleBoiteSaisie(Saisie);
    new TListesFiche(Fiche, Saisie);
    new TRaccourcisFenetre(this, Saisie, {Couper, Copier, Coller});
    // The sheet's clicks, the lists and the glass catalogue reach their editors.
    connect(Fenetre, &TImageVue::SourisRelachee, this, [](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        FicheFenetreMouseUp(x, y);
        MontreEditionPage();
    });
    // The tables, their highlighted rows, the plate table and the plate coefficient's spin box.
    RelieSouris(Grille, FicheGrilleMouseDown, FicheGrilleMouseUp);
    RelieSouris(Ligne, FicheLigneMouseDown, FicheLigneMouseUp);
    RelieSouris(LigneMiroirActive, FicheLigneMiroirActiveMouseDown, FicheLigneMiroirActiveMouseUp);
    RelieSouris(LigneSchmidt, FicheLigneSchmidtMouseDown, FicheLigneSchmidtMouseUp);
    RelieSouris(TableauSchmidt, FicheTableauSchmidtMouseDown, FicheTableauSchmidtMouseUp);
    RelieSouris(CaseArl, FicheCaseArlMouseDown, FicheCaseArlMouseUp);
    // Left-button releases on the client area and on the sheet reach eventFilter, which passes
    // them to FormClick.
    Zone->installEventFilter(this);
    Fiche->installEventFilter(this);
    // The glass catalogue and the eyepiece dialog are created over this window when first shown.
    FixeParentCatalogue(this);
    FixeParentChoixOculaire(this);
    FixeParentRoss(this);
    FixeParentHomothetie(this);
    FixeParentOptimisation(this);
    CreeDialoguesReglages(this);
    // The widgets are sized: each full drawing of the sheet starts its blocks' controls from these records.
    RetientControlesNeufs();
}

// The hooks stay installed: once the window is gone, those that reach it, its widgets or the page's images forgotten
// here find none and leave them alone; the others go on acting on the program's state alone.
TPrincipale::~TPrincipale()
{
    // These records point at canvases owned by this window's child images, which Qt destroys only
    // after this body runs. Emptying them first leaves no pointer to a freed canvas. A null
    // Principale then makes MontreEditionPage skip the page.
    EtatFiche.ImagesFiche = TImagesFiche{};
    EtatEtoiles.ImagesEtoiles = TImagesEtoiles{};
    Principale = nullptr;
}

void TPrincipale::InstrumentReinitialise()
{
    // The active mirror row is hidden on the page. The wiring's own mirror row is hidden only when
    // CablageVues is set.
    LigneMiroirActive->hide();
    if (CablageVues != nullptr)
        CablageVues->LigneMiroir->hide();
    setWindowTitle(QStringLiteral("Quivane"));
    Enregistrer->setEnabled(false);
    Imprimer->setEnabled(false);
    ImprimerTout->setEnabled(false);
    // The brush is reset before the fill, so the whole page image is painted with the default
    // brush; update then shows the blank page.
    TCanevasImage& canevas = Fenetre->Canevas();
    canevas.Pinceau() = TPinceau{};
    canevas.FillRect(0, 0, canevas.Largeur(), canevas.Hauteur());
    Fenetre->update();
}

void TPrincipale::DispositifReinitialise(bool instrumentValide)
{
    // Replacing the device needs a valid instrument. Placing before or after, saving and
    // optimising are disabled whatever the instrument, and another method enables them later.
    RemplaceDispo->setEnabled(instrumentValide);
    for (QAction* commande : {PlacerAvantDispo, PlacerApresDispo, Enregistrer, Optimisationdesdiametres})
        commande->setEnabled(false);
}

void TPrincipale::ActionsDispositif(bool remplace, bool avant, bool apres)
{
    // Each flag sets one device placement command as given, with no check of its own.
    RemplaceDispo->setEnabled(remplace);
    PlacerAvantDispo->setEnabled(avant);
    PlacerApresDispo->setEnabled(apres);
}

void TPrincipale::BoutonsVuesInstrument()
{
    // The model's pressed button is set first, because SynchroniseBoutonsVue copies
    // Etat.BoutonsVue onto the five buttons.
    EnfonceSeul(TBoutonVue::Instrument);
    SynchroniseBoutonsVue();
}

void TPrincipale::CreeActions()
{
    Nouveau = Commande(this, "&Nouveau", QKeySequence(Qt::CTRL | Qt::Key_N));
    OuvrirA = Commande(this, "&Ouvrir", QKeySequence(Qt::CTRL | Qt::Key_O));
    // There is one hidden entry per recent file. The entries stay enabled, and MontreHistorique
    // shows those that hold a name. The click passes k + 1 because recent files are numbered from
    // 1 in Etat.FichiersRecents, so the first entry opens file 1.
    for (int k = 0; k < NombreFichiersRecents; ++k)
    {
        Historique[k] = Commande(this, "");
        Historique[k]->setVisible(false);
        Historique[k]->setEnabled(true);
        connect(Historique[k], &QAction::triggered, this, [this, k] { HistoriqueClick(k + 1); });
    }
    // The separator above the recent files; MontreHistorique shows it only when there is a first
    // one.
    N3 = new QAction(this);
    N3->setSeparator(true);
    LireInstrument = Commande(this, "Lire un instrument");
    RemplaceDispo = Commande(this, "Remplacer le dispositif actuel");
    PlacerAvantDispo = Commande(this, "Placer devant le dispositif actuel");
    PlacerApresDispo = Commande(this, "Placer derrière le dispositif actuel");
    Enregistrer = Commande(this, "&Enregistrer", QKeySequence(Qt::CTRL | Qt::Key_S));
    EnregistrerSous = Commande(this, "Enregistrer sous", QKeySequence(Qt::Key_F12));
    // The only checkable file command. Its check mark is copied from Etat.CopieSauvegarde in
    // RedessinePage and in CopieSauvegardeExecute.
    CopieSauvegarde = Commande(this, "Copie de Sauvegarde à l'enregistrement");
    CopieSauvegarde->setCheckable(true);
    CopieSauvegarde->setEnabled(true);
    Imprimer = Commande(this, "&Imprimer la vue en-cours", QKeySequence(Qt::CTRL | Qt::Key_P));
    ImprimerTout = Commande(this, "Imprimer &tout");
    // Quitting is always available, with the platform's usual Alt+F4.
    Quitter = Commande(this, "&Quitter", QKeySequence(Qt::ALT | Qt::Key_F4));
    Quitter->setEnabled(true);

    Annuler = Commande(this, "Annuler", QKeySequence(Qt::CTRL | Qt::Key_Z));
    Retablir = Commande(this, "Rétablir", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
    Couper = Commande(this, "Cou&per", QKeySequence(Qt::CTRL | Qt::Key_X));
    Copier = Commande(this, "&Copier", QKeySequence(Qt::CTRL | Qt::Key_C));
    Coller = Commande(this, "Co&ller", QKeySequence(Qt::CTRL | Qt::Key_V));
    CouperLigne = Commande(this, "Couper la ligne en cours");
    CopierLigne = Commande(this, "Copier la ligne en cours");
    CollerLigne = Commande(this, "Coller la ligne copiée sur la ligne en cours");
    InsererLigne = Commande(this, "Insérer une ligne");
    InsererLigneCopiee = Commande(this, "Insérer la ligne copiée");
    EffacerInstrument = Commande(this, "Effacer l'instrument actuel");
    EffacerIndices = Commande(this, "Effacer les indices de réfraction du dispositif dioptrique");
    EffacerDispo = Commande(this, "Effacer le dispositif dioptrique actuel");

    AfficheInstrument = Commande(this, "Instrument", QKeySequence(Qt::CTRL | Qt::Key_I));
    AfficheDispositifdioptrique = Commande(this, "Dispositif dioptrique", QKeySequence(Qt::CTRL | Qt::Key_D));
    Analyseduchamp = Commande(this, "Analyse du champ", QKeySequence(Qt::CTRL | Qt::Key_H));
    EtoileMultiple = Commande(this, "Etoiles multiples", QKeySequence(Qt::CTRL | Qt::Key_M));
    EtoileUnique = Commande(this, "Etoile unique", QKeySequence(Qt::CTRL | Qt::Key_U));
    ZoomAvant = Commande(this, "Zoom avant");
    ZoomArriere = Commande(this, "Zoom arrière");
    ZoomPlus = Commande(this, "Zoom Plus");
    ZoomMoins = Commande(this, "Zoom Moins");
    Copiercourbe = Commande(this, "Copier la courbe");
    AfficheCourbeMemorisee = Commande(this, "Afficher la courbe mémorisée");
    AfficheCourbeMemorisee->setCheckable(true);
    EffaceCourbeMemorisee = Commande(this, "Effacer la courbe mémorisée");
    Transversales = Commande(this, "Unique avec aberrations transversales");
    Transversales->setCheckable(true);

    RossQuivane = Commande(this, "Proposé par Quivane");
    // These tool tips replace the ones Commande built from the menu text; the status tips keep the
    // menu text.
    RossQuivane->setToolTip(QStringLiteral("Correcteur de ROSS proposé par Quivane"));
    RossSpecial = Commande(this, "Selon vos spécifications");
    RossSpecial->setToolTip(QStringLiteral("Correcteur de ROSS selon spécifications"));
    Wynne = Commande(this, "Correcteur de Wynne");
    Wynne->setToolTip(QStringLiteral("Correcteur de Wynne à 3 lentilles"));
    Barlow = Commande(this, "Doublet de Barlow (2x)");
    OculaireA = Commande(this, "Oculaire");

    Homothetie = Commande(this, "Homothétie");
    Optimisationdesdiametres = Commande(this, "Optimisation des diamètres du dispositif dioptrique");
    Optimisationdesdiametres->setToolTip(QStringLiteral("Optimisation des diamètres"));
    PuissanceGlobale = Commande(this, "Puissance globale du dispositif dioptrique");
    PuissanceGlobale->setToolTip(QStringLiteral("Puissance globale"));
    Encombrement = Commande(this, "Encombrement du dispositif dioptrique");

    Preferences = Commande(this, "Préférences");
    Positiondudispositif = Commande(this, "Position du dispositif dioptrique");
    ConfigInstrument = Commande(this, "Configuration de l'Instrument");
    Configdispo = Commande(this, "Configuration du dispositif dioptrique");
    ConfigChamp = Commande(this, "Configuration de l'analyse du champ");
    ConfigEtoilesMulti = Commande(this, "Configuration des étoiles multiples");
    ConfigEtoilesMulti->setToolTip(QStringLiteral("Configuration des Etoiles multiples"));
    ConfigEtoileUnique = Commande(this, "Configuration de l'étoile unique");

    Aide = Commande(this, "&Aide", QKeySequence(Qt::Key_F1));
    Aide->setEnabled(true);
    Sommaire = Commande(this, "&Sommaire de l'aide");
    Sommaire->setEnabled(true);
    Apropos = Commande(this, "A &propos");
    Apropos->setEnabled(true);

    // Starting, opening and reading an instrument are always possible. Quitter, CopieSauvegarde
    // and the help commands were enabled above.
    for (QAction* commande : {Nouveau, OuvrirA, LireInstrument})
        commande->setEnabled(true);
    // The settings commands are available whatever the design.
    for (QAction* commande : {Preferences, Positiondudispositif, ConfigInstrument, Configdispo, ConfigChamp,
                              ConfigEtoilesMulti, ConfigEtoileUnique})
        commande->setEnabled(true);
    // Each Relie records its command in CommandesReliees_, which AppliqueEtatsPage checks before
    // it enables a command. The three memorised-curve commands are connected in RelieDessin
    // instead.
    Relie(Nouveau, &TPrincipale::NouveauExecute);
    Relie(OuvrirA, OuvreDocument);
    Relie(LireInstrument, LitInstrument);
    Relie(RemplaceDispo, ::RemplaceDispoExecute);
    Relie(PlacerAvantDispo, ::PlacerAvantDispoExecute);
    Relie(PlacerApresDispo, ::PlacerApresDispoExecute);
    Relie(Enregistrer, EnregistreDocument);
    Relie(EnregistrerSous, EnregistreDocumentSous);
    Relie(Imprimer, ::ImprimerExecute);
    Relie(ImprimerTout, ::ImprimerToutExecute);
    Relie(Quitter, &TPrincipale::QuitterExecute);
    Relie(Annuler, AnnulerExecute);
    Relie(Retablir, RetablirExecute);
    Relie(EffacerInstrument, EffacerInstrumentExecute);
    Relie(EffacerIndices, EffacerIndicesExecute);
    Relie(EffacerDispo, EffacerDispoExecute);
    Relie(CopieSauvegarde, &TPrincipale::CopieSauvegardeExecute);
    Relie(Aide, ::AideExecute);
    Relie(Sommaire, ::SommaireExecute);
    Relie(Apropos, ::AproposExecute);
    Relie(AfficheInstrument, ::AfficheInstrumentExecute);
    Relie(AfficheDispositifdioptrique, ::AfficheDispositifdioptriqueExecute);
    Relie(Analyseduchamp, ::AnalyseduchampExecute);
    Relie(EtoileMultiple, ::EtoileMultipleExecute);
    Relie(EtoileUnique, ::EtoileUniqueExecute);
    Relie(ZoomAvant, ::ZoomAvantExecute);
    Relie(ZoomArriere, ::ZoomArriereExecute);
    Relie(ZoomPlus, ::ZoomPlusExecute);
    Relie(ZoomMoins, ::ZoomMoinsExecute);
    Relie(Transversales, ::TransversalesExecute);
    Relie(CouperLigne, CouperLigneExecute);
    Relie(CopierLigne, CopierLigneExecute);
    Relie(CollerLigne, CollerLigneExecute);
    Relie(InsererLigne, InsererLigneExecute);
    Relie(InsererLigneCopiee, InsererLigneCopieeExecute);
    Relie(Couper, &TPrincipale::CouperExecute);
    Relie(Copier, &TPrincipale::CopierExecute);
    Relie(Coller, &TPrincipale::CollerExecute);
    Relie(RossQuivane, ::RossQuivaneExecute);
    Relie(RossSpecial, ::RossSpecialExecute);
    Relie(Wynne, ::WynneExecute);
    Relie(Barlow, ::BarlowExecute);
    Relie(OculaireA, ::OculaireAExecute);
    Relie(Homothetie, ::HomothetieExecute);
    Relie(Optimisationdesdiametres, ::OptimisationdesdiametresExecute);
    Relie(PuissanceGlobale, ::PuissanceGlobaleExecute);
    Relie(Encombrement, ::EncombrementExecute);
    Relie(Preferences, ::PreferencesExecute);
    Relie(Positiondudispositif, ::AfficheFormePosition);
    Relie(ConfigInstrument, ::ConfigInstrumentExecute);
    Relie(Configdispo, ::ConfigdispoExecute);
    Relie(ConfigChamp, ::ConfigChampExecute);
    Relie(ConfigEtoilesMulti, ::ConfigEtoilesMultiExecute);
    Relie(ConfigEtoileUnique, ::ConfigEtoileUniqueExecute);
}

void TPrincipale::CreeMenus()
{
    // The history entries follow the separator N3 and stay hidden until MontreHistorique gives
    // them names.
    QMenu* fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    fichier->addActions({Nouveau, OuvrirA});
    fichier->addSeparator();
    fichier->addActions({LireInstrument, RemplaceDispo, PlacerAvantDispo, PlacerApresDispo});
    fichier->addSeparator();
    fichier->addActions({Enregistrer, EnregistrerSous, CopieSauvegarde});
    fichier->addSeparator();
    fichier->addActions({Imprimer, ImprimerTout});
    fichier->addAction(N3);
    for (QAction* element : Historique)
        fichier->addAction(element);
    fichier->addSeparator();
    fichier->addAction(Quitter);

    QMenu* edition = menuBar()->addMenu(QStringLiteral("&Edition"));
    edition->addActions({Annuler, Retablir});
    edition->addSeparator();
    edition->addActions({Couper, Copier, Coller});
    edition->addSeparator();
    edition->addActions({CouperLigne, CopierLigne, CollerLigne, InsererLigne, InsererLigneCopiee});
    edition->addSeparator();
    edition->addActions({EffacerInstrument, EffacerIndices, EffacerDispo});

    QMenu* affichage = menuBar()->addMenu(QStringLiteral("&Affichage"));
    affichage->addActions(
        {AfficheInstrument, AfficheDispositifdioptrique, Analyseduchamp, EtoileMultiple, EtoileUnique});
    affichage->addSeparator();
    affichage->addActions({ZoomAvant, ZoomArriere, ZoomPlus, ZoomMoins});
    affichage->addSeparator();
    affichage->addActions({Copiercourbe, AfficheCourbeMemorisee, EffaceCourbeMemorisee, Transversales});

    QMenu* formules = menuBar()->addMenu(QStringLiteral("F&ormules"));
    CorrecteurdeRossdeuxlentilles1 = formules->addMenu(QStringLiteral("Correcteur de ROSS à 2 lentilles"));
    CorrecteurdeRossdeuxlentilles1->addActions({RossQuivane, RossSpecial});
    // The ROSS sub-menu starts disabled. AppliqueEtatsPage enables it only when one of its two
    // commands is connected.
    CorrecteurdeRossdeuxlentilles1->setEnabled(false);
    formules->addActions({Wynne, Barlow, OculaireA});

    QMenu* outils = menuBar()->addMenu(QStringLiteral("Ou&tils"));
    // The four Ou&tils commands; Optimisationdesdiametres is also switched off by
    // DispositifReinitialise.
    outils->addActions({Homothetie, Optimisationdesdiametres, PuissanceGlobale, Encombrement});

    QMenu* configuration = menuBar()->addMenu(QStringLiteral("&Configuration"));
    configuration->addActions({Preferences, Positiondudispositif});
    configuration->addSeparator();
    configuration->addActions({ConfigInstrument, Configdispo, ConfigChamp, ConfigEtoilesMulti, ConfigEtoileUnique});

    QMenu* aide = menuBar()->addMenu(QStringLiteral("&?"));
    aide->addActions({Aide, Sommaire});
    aide->addSeparator();
    aide->addAction(Apropos);
}

void TPrincipale::CreeBarreOutils()
{
    // A fixed tool bar of 24-pixel icons, the size IconeLettres draws.
    ToolBar1 = addToolBar(QStringLiteral("Outils"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    // Gives a command its icon, adds it to the tool bar and names the button Qt creates for it.
    const auto bouton = [this](QAction* commande, const QIcon& icone, const char* nom) {
        commande->setIcon(icone);
        ToolBar1->addAction(commande);
        ToolBar1->widgetForAction(commande)->setObjectName(QString::fromUtf8(nom));
    };
    // Commands with a standard picture use the style's icon; the others get letter images from
    // IconeLettres.
    bouton(Nouveau, style()->standardIcon(QStyle::SP_FileIcon), "ToolNouveau");
    bouton(OuvrirA, style()->standardIcon(QStyle::SP_DialogOpenButton), "ToolOuvrir");
    bouton(Enregistrer, style()->standardIcon(QStyle::SP_DialogSaveButton), "FileSave1");
    bouton(EnregistrerSous, IconeLettres(QStringLiteral("Sous")), "ToolSaveAs");
    bouton(Imprimer, IconeLettres(QStringLiteral("Imp")), "ToolImprime");
    ToolBar1->addSeparator();
    bouton(Couper, IconeLettres(QStringLiteral("Cp")), "ToolCouper");
    bouton(Copier, IconeLettres(QStringLiteral("Co")), "ToolCopier");
    bouton(Coller, IconeLettres(QStringLiteral("Cl")), "ToolColler");
    bouton(Annuler, style()->standardIcon(QStyle::SP_ArrowBack), "ToolAnnuler");
    bouton(Retablir, style()->standardIcon(QStyle::SP_ArrowForward), "ToolRefait");
    ToolBar1->addSeparator();
    // The five view buttons are separate checkable buttons, not the actions themselves, so their
    // pressed state comes from Etat.BoutonsVue.
    ToolInstrument = BoutonVue(ToolBar1, AfficheInstrument, "Instrument");
    ToolDispositif = BoutonVue(ToolBar1, AfficheDispositifdioptrique, "Dispositif");
    ToolChamp = BoutonVue(ToolBar1, Analyseduchamp, "Champ");
    ToolEtoiles = BoutonVue(ToolBar1, EtoileMultiple, "Etoiles");
    ToolUnique = BoutonVue(ToolBar1, EtoileUnique, "Unique");
    // The two separators are kept so AppliqueEtatsPage can show or hide them along with the curve
    // and zoom commands.
    ToolButton9 = ToolBar1->addSeparator();
    bouton(Copiercourbe, IconeLettres(QStringLiteral("C+")), "ToolCopyCourbe");
    bouton(AfficheCourbeMemorisee, IconeLettres(QStringLiteral("C=")), "ToolCompare");
    bouton(EffaceCourbeMemorisee, IconeLettres(QStringLiteral("C-")), "ToolButton2");
    bouton(Transversales, IconeLettres(QStringLiteral("T")), "AberTrans");
    bouton(ZoomPlus, IconeLettres(QStringLiteral("Z+")), "ZoomPlus");
    bouton(ZoomMoins, IconeLettres(QStringLiteral("Z-")), "ZoomMoins");
    ToolButton20 = ToolBar1->addSeparator();
    bouton(ZoomAvant, IconeLettres(QStringLiteral("+")), "ZoomAvant");
    bouton(ZoomArriere, IconeLettres(QStringLiteral("-")), "ZoomArriere");
    ToolBar1->addSeparator();
    bouton(Preferences, IconeLettres(QStringLiteral("Pr")), "ToolPreferences");
    bouton(Positiondudispositif, IconeLettres(QStringLiteral("Pos")), "ToolPosition");
    bouton(ConfigInstrument, IconeLettres(QStringLiteral("CI")), "ToolConfInstrument");
    // This button's tool tip is set after adding, so it replaces the one taken from the command.
    ToolBar1->widgetForAction(ConfigInstrument)->setToolTip(QStringLiteral("Configuration de l'instrument"));
    bouton(Configdispo, IconeLettres(QStringLiteral("CD")), "ToolConfDispo");
    bouton(ConfigChamp, IconeLettres(QStringLiteral("CC")), "ToolConfChamp");
    bouton(ConfigEtoilesMulti, IconeLettres(QStringLiteral("CE")), "ToolConfEtoiles");
    bouton(ConfigEtoileUnique, IconeLettres(QStringLiteral("CU")), "ToolConfUnique");
    bouton(Aide, style()->standardIcon(QStyle::SP_DialogHelpButton), "TooAide");
    ToolBar1->setEnabled(true);
}

void TPrincipale::CreePage()
{
    // Zone is the fixed client area and Fiche is the page inside it. The scroll bars move Fiche
    // within Zone rather than scroll a viewport.
    Zone = new QWidget(this);
    setCentralWidget(Zone);
    Fiche = new QWidget(Zone);
    Fiche->setObjectName(QStringLiteral("Fiche"));
    Fiche->setAutoFillBackground(true);
    QPalette palette = Fiche->palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    Fiche->setPalette(palette);
    // The page image is created at HauteurPageMaximale, so the sheet can paint it whole whatever
    // height the page has at the moment.
    Fenetre = new TImageVue(LargeurFenetre, HauteurPageMaximale, Fiche);
    Fenetre->move(0, 0);
    // The sheet paints each image whole; the page shows the part its control's size gives.
    Dessin = new TImageVue(EtatFiche.Controles.Dessin.Width, EtatFiche.Controles.Dessin.Height, Fiche);
    // The table image has room for NombreMaxDioptres rows of 16 pixels plus 49, so every row can
    // be painted. Its shown size comes from the control record when PlaceImagesPage runs.
    Grille = new TImageVue(EtatFiche.Controles.Grille.Width, 16 * NombreMaxDioptres + 49, Fiche);
    Ligne = new TImageVue(EtatFiche.Controles.Ligne.Width, EtatFiche.Controles.Ligne.Height, Fiche);
    LigneMiroirActive =
        new TImageVue(EtatFiche.Controles.LigneMiroirActive.Width, EtatFiche.Controles.LigneMiroirActive.Height, Fiche);
    LigneSchmidt =
        new TImageVue(EtatFiche.Controles.LigneSchmidt.Width, EtatFiche.Controles.LigneSchmidt.Height, Fiche);
    TableauSchmidt =
        new TImageVue(EtatFiche.Controles.TableauSchmidt.Width, EtatFiche.Controles.TableauSchmidt.Height, Fiche);
    CaseArl = new TImageVue(EtatFiche.Controles.CaseArl.Width, EtatFiche.Controles.CaseArl.Height, Fiche);
    // These images stay hidden until PlaceImagesPage shows those whose control is visible.
    for (TImageVue* image : {Dessin, Ligne, LigneMiroirActive, LigneSchmidt, TableauSchmidt, CaseArl})
        image->hide();
    ImagesAppui = CreeImagesAppui(Fiche);
    // The entry box starts hidden; the editors show and place it over the cell being edited.
    Saisie = new QLineEdit(Fiche);
    QFont police = Saisie->font();
    police.setPixelSize(11);
    Saisie->setFont(police);
    Saisie->hide();
    // The surface frame receives the five line commands; the other frames take only the sheet.
    CadreDioptre = new TCadreDioptre(Fiche, CouperLigne, CopierLigne, CollerLigne, InsererLigne, InsererLigneCopiee);
    CadreEpaisseur = new TCadreEpaisseur(Fiche);
    CadreDiametre = new TCadreDiametre(Fiche);
    CadreLentille = new TCadreLentille(Fiche);
    CadreMiroirPlan = new TCadreMiroirPlan(Fiche);
    // The sheet's size until RedessinePage computes it from the page's content.
    Fiche->setGeometry(0, 0, LargeurFenetre, HauteurFenetre);

    VerticalBar = new QScrollBar(Qt::Vertical, Zone);
    HorizontalBar = new QScrollBar(Qt::Horizontal, Zone);
    for (QScrollBar* barre : {VerticalBar, HorizontalBar})
    {
        // Each bar has a range of 0 to 0 and stays hidden until DisposeBarres sizes and shows it.
        barre->setRange(0, 0);
        barre->hide();
    }
    // Moving a bar moves the sheet through VerticalBarChange or HorizontalBarChange.
    connect(VerticalBar, &QScrollBar::valueChanged, this, &TPrincipale::VerticalBarChange);
    connect(HorizontalBar, &QScrollBar::valueChanged, this, &TPrincipale::HorizontalBarChange);
    // A click in a bar's trough is caught after Qt has moved the slider by its own page step but
    // before valueChanged. This lets AppliqueGrandPas replace that step with the model's GrandPas.
    connect(VerticalBar, &QScrollBar::actionTriggered, this,
            [this](int action) { AppliqueGrandPas(VerticalBar, BarreVerticale_, action); });
    connect(HorizontalBar, &QScrollBar::actionTriggered, this,
            [this](int action) { AppliqueGrandPas(HorizontalBar, BarreHorizontale_, action); });
}

void TPrincipale::RelieDessin()
{
    // The views draw on the image under the sheet; its mouse chooses a star panel or a field point, holds a
    // cross-hair on the field graph, and switches to the single star and back by a double click.
    EtatEtoiles.ImagesEtoiles.Dessin = &Dessin->Canevas();
    // A left press on the field view starts a cross-hair only when DessineReticule draws one at
    // that point.
    connect(Dessin, &TImageVue::SourisEnfoncee, this,
            [this](Qt::MouseButton bouton, Qt::KeyboardModifiers, bool, int x, int y) {
                if (bouton == Qt::LeftButton && Etat.VueCourante == TVue::Champ &&
                    DessineReticule(Dessin->Canevas(), x, y, width()))
                {
                    Edition.ReticuleEnCours = true;
                    Dessin->update();
                }
            });
    // While the pointer is dragged on the field view, the view is redrawn first and the cross-hair
    // is then drawn on top at the pointer.
    connect(Dessin, &TImageVue::SourisDeplacee, this,
            [this](Qt::MouseButtons boutons, Qt::KeyboardModifiers, int x, int y) {
                if (!(boutons & Qt::LeftButton) || Etat.VueCourante != TVue::Champ)
                    return;
                Edition.AMettreAJour = true;
                RafraichitVue();
                DessineReticule(Dessin->Canevas(), x, y, width());
                Dessin->update();
            });
    // Any release closes the drawing's editors, lets the current view act on the point, and
    // refreshes. The cross-hair flag is cleared only after that refresh.
    connect(Dessin, &TImageVue::SourisRelachee, this, [](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        FermeEditeursDessin();
        DessinRelache(Etat.VueCourante, x, y);
        Edition.AMettreAJour = true;
        RafraichitVue();
        Edition.ReticuleEnCours = false;
    });
    // When no text is returned, the view is left as it is. An empty text refreshes the view
    // without a status message.
    connect(Dessin, &TImageVue::DoubleClic, this, [this](int, int) {
        FermeEditeursDessin();
        const std::optional<std::string> texte = DessinDoubleClic();
        if (!texte)
            return;
        if (!texte->empty())
            statusBar()->showMessage(QString::fromStdString(*texte));
        RafraichitVue();
    });
    // The memorised field curve: its marks go to the refresh, which enables the commands by them.
    Relie(
        Copiercourbe, +[] {
            // The unary + turns each captureless lambda into a plain function pointer, which
            // chooses the Relie overload that takes one; having no capture, the lambdas reach the
            // window through Principale. Memorising a curve records its position and green size as
            // marks, makes the display command available, and refreshes.
            CopieCourbeMemorisee(Validite.SystemeAfocal);
            Etat.MarquesCourbe = {EtatEtoiles.CourbeMemorisee[0].Position, EtatEtoiles.CourbeMemorisee[0].TailleVert};
            Principale->AfficheCourbeMemorisee->setEnabled(true);
            Edition.AMettreAJour = true;
            RafraichitVue();
        });
    Relie(
        AfficheCourbeMemorisee, +[] {
            // Whether the memorised curve is shown follows the command's check mark.
            EtatEtoiles.CourbeMemoriseeAffichee = Principale->AfficheCourbeMemorisee->isChecked();
            Edition.AMettreAJour = true;
            RafraichitVue();
        });
    Relie(
        EffaceCourbeMemorisee, +[] {
            ::EffaceCourbeMemorisee();
            // The memorised curve is cleared by the global routine named with ::, because the bare
            // name means the window's action here. Its marks, its display state and the display
            // command's check and enabled state are then reset together.
            Etat.MarquesCourbe = {};
            EtatEtoiles.CourbeMemoriseeAffichee = false;
            Principale->AfficheCourbeMemorisee->setChecked(false);
            Principale->AfficheCourbeMemorisee->setEnabled(false);
            Edition.AMettreAJour = true;
            RafraichitVue();
        });
    // The sheet draws on the window's images through these records, which the destructor empties.
    EtatFiche.ImagesFiche.Fenetre = &Fenetre->Canevas();
    EtatFiche.ImagesFiche.Grille = &Grille->Canevas();
    EtatFiche.ImagesFiche.Ligne = &Ligne->Canevas();
    EtatFiche.ImagesFiche.LigneMiroirActive = &LigneMiroirActive->Canevas();
    EtatFiche.ImagesFiche.LigneSchmidt = &LigneSchmidt->Canevas();
    EtatFiche.ImagesFiche.TableauSchmidt = &TableauSchmidt->Canevas();
    EtatFiche.ImagesFiche.CaseArl = &CaseArl->Canevas();
}

// The frame widths come from the native window, or zeros when it has none yet.
TMargesCadre TPrincipale::MargesCadre() const
{
    const QMargins marges = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    return {marges.left(), marges.top(), marges.right(), marges.bottom()};
}

// Only all-zero margins count as unknown, so a desktop that draws no frame never reports them as
// known.
bool TPrincipale::MargesConnues() const
{
    const TMargesCadre m = MargesCadre();
    return m.Gauche != 0 || m.Haut != 0 || m.Droite != 0 || m.Bas != 0;
}

TGeometrieFenetre TPrincipale::Geometrie() const
{
    TGeometrieFenetre geometrie;
    // The saved state is 1 for minimised, 2 for maximised and 0 otherwise, the same numbers
    // AppliqueGeometrie reads back.
    geometrie.EtatFenetre = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    const TMargesCadre m = MargesCadre();
    // A minimised or maximised window saves its restored geometry. The frame widths are added, so
    // the saved rectangle is the outer one. For example, an inner rectangle at (100, 50) of 800 ×
    // 600 with margins 8, 31, 8, 8 is saved at (92, 19), 816 × 639.
    const QRect normale = (isMinimized() || isMaximized() ? normalGeometry() : geometry())
                              .marginsAdded(QMargins(m.Gauche, m.Haut, m.Droite, m.Bas));
    geometrie.Largeur = normale.width();
    geometrie.Hauteur = normale.height();
    geometrie.Gauche = normale.x();
    geometrie.Haut = normale.y();
    return geometrie;
}

void TPrincipale::AppliqueGeometrie(const TGeometrieFenetre& geometrie)
{
    // Any earlier pending placement is dropped. A width or height of zero or less places nothing,
    // but the window state is still applied.
    CadreDemande_.reset();
    if (geometrie.Largeur > 0 && geometrie.Hauteur > 0)
    {
        CadreDemande_ = geometrie;
        PlaceCadre();
    }
    setWindowState(geometrie.EtatFenetre == 2   ? Qt::WindowMaximized
                   : geometrie.EtatFenetre == 1 ? Qt::WindowMinimized
                                                : Qt::WindowNoState);
}

// The desktop tells the frame's widths only once the window is shown: until then the window is placed as if it had
// none, and placed again, once, when they are known. A desktop that draws no frame never tells any.
void TPrincipale::PlaceCadre()
{
    if (!CadreDemande_)
        return;
    const bool margesConnues = MargesConnues();
    const TMargesCadre marges = MargesCadre();
    // InterieurDansEcran fits the requested geometry into the screen's available area, using the
    // margins known now, which are zeros if none are known.
    const TGeometrieFenetre interieur = InterieurDansEcran(*CadreDemande_, marges, Ecran());
    resize(interieur.Largeur, interieur.Hauteur);
    // A window's position is its frame's. A framed window already in place is not moved again: desktops differ in
    // how they read a position asked after the frame.
    const QPoint cadre(interieur.Gauche - marges.Gauche, interieur.Haut - marges.Haut);
    if (!margesConnues || frameGeometry().topLeft() != cadre)
        move(cadre);
    // While the margins are unknown the request stays pending, so eventFilter calls this again
    // once the desktop reports them. After that the window is not placed again.
    if (margesConnues)
        CadreDemande_.reset();
}

TEcran TPrincipale::Ecran() const
{
    // The window's own screen is used, else the primary one; with neither, an 800 × 800 area is
    // assumed.
    const QScreen* ecran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (ecran == nullptr)
        return {LargeurFenetre, HauteurFenetre};
    const QRect disponible = ecran->availableGeometry();
    return {disponible.width(), disponible.height(), disponible.x(), disponible.y()};
}

void TPrincipale::MontreHistorique()
{
    // All entries are hidden first, so entries past the end of the list never show old names.
    for (QAction* element : Historique)
        element->setVisible(false);
    // Entries are shown from 1 up to the first empty name. The "&k " prefix makes the digit the
    // entry's accelerator, so the first entry reads "&1 " followed by its text.
    for (int k = 1; k <= NombreFichiersRecents && !Etat.FichiersRecents[k].empty(); ++k)
    {
        QAction* element = Historique[k - 1];
        element->setText(QStringLiteral("&%1 ").arg(k) + QString::fromStdString(Etat.TextesHistorique[k]));
        element->setVisible(true);
    }
    N3->setVisible(!Etat.FichiersRecents[1].empty());
}

void TPrincipale::SynchroniseBoutonsVue()
{
    // The buttons follow the order of Etat.BoutonsVue: instrument, device, field, multiple stars,
    // single star.
    QToolButton* boutons[] = {ToolInstrument, ToolDispositif, ToolChamp, ToolEtoiles, ToolUnique};
    for (std::size_t i = 0; i < Etat.BoutonsVue.size(); ++i)
        boutons[i]->setChecked(Etat.BoutonsVue[i]);
}

void TPrincipale::RedessinePage()
{
    // Check marks and command states are applied before the images and frames are placed. The page
    // height is computed afterwards because it reads the frames' placed positions.
    SynchroniseBoutonsVue();
    CopieSauvegarde->setChecked(Etat.CopieSauvegarde);
    Transversales->setChecked(Etat.Transversales);
    AppliqueEtatsPage();
    PlaceImagesPage();
    AppliqueCablageVues();
    AppliqueListesFiche();
    // The page ends below the views' drawing, or below the lens-device table, with a tool bar's height to spare; the
    // white sheet under it is as tall as the page, never shorter than what lies on it.
    const TControle& dessin = EtatFiche.Controles.Dessin;
    const int bas = dessin.Visible ? dessin.Top + dessin.Height
                                   : EtatFiche.Controles.Grille.Top + EtatFiche.Controles.Grille.Height;
    // With the drawing shown at top 300 and 400 high and a 30-pixel tool bar, the page is 730
    // tall. A frame shown at y 700 and 60 high then raises it to 764.
    int hauteurPage = bas + ToolBar1->height();
    // A frame dropped under a table's last rows stays whole on the page.
    for (const QWidget* cadre : std::initializer_list<const QWidget*>{CadreDioptre, CadreEpaisseur, CadreDiametre,
                                                                      CadreLentille, CadreMiroirPlan})
        if (!cadre->isHidden())
            hauteurPage = std::max(hauteurPage, cadre->y() + cadre->height() + 4);
    // The sheet keeps the page image's width, and the bars are laid out again for the new height.
    Fiche->resize(Fenetre->width(), hauteurPage);
    DisposeBarres();
    // Only an explicit false hides the vertical bar here, after DisposeBarres. An empty optional
    // compares unequal to false, so it leaves DisposeBarres's choice in place.
    if (Etat.EtatsPage.EstVisible(TElementPage::VerticalBar) == false)
        VerticalBar->hide();
}

QAction* TPrincipale::ActionCommande(TCommande commande) const
{
    // Maps a page-state index to its menu command; the entries that have no action of their own
    // give null.
    switch (commande)
    {
    case TCommande::RossQuivane: return RossQuivane;
    case TCommande::RossSpecial: return RossSpecial;
    case TCommande::Wynne: return Wynne;
    case TCommande::Barlow: return Barlow;
    case TCommande::OculaireA: return OculaireA;
    case TCommande::EffacerInstrument: return EffacerInstrument;
    case TCommande::EffacerIndices: return EffacerIndices;
    case TCommande::EffacerDispo: return EffacerDispo;
    case TCommande::CopierLigne: return CopierLigne;
    case TCommande::CollerLigne: return CollerLigne;
    case TCommande::InsererLigneCopiee: return InsererLigneCopiee;
    case TCommande::CouperLigne: return CouperLigne;
    case TCommande::InsererLigne: return InsererLigne;
    case TCommande::AfficheInstrument: return AfficheInstrument;
    case TCommande::AfficheDispositifdioptrique: return AfficheDispositifdioptrique;
    case TCommande::Analyseduchamp: return Analyseduchamp;
    case TCommande::EtoileMultiple: return EtoileMultiple;
    case TCommande::EtoileUnique: return EtoileUnique;
    case TCommande::ImprimerTout: return ImprimerTout;
    case TCommande::Imprimer: return Imprimer;
    case TCommande::Optimisationdesdiametres: return Optimisationdesdiametres;
    case TCommande::Homothetie: return Homothetie;
    case TCommande::PuissanceGlobale: return PuissanceGlobale;
    case TCommande::Encombrement: return Encombrement;
    case TCommande::Copiercourbe: return Copiercourbe;
    case TCommande::AfficheCourbeMemorisee: return AfficheCourbeMemorisee;
    case TCommande::EffaceCourbeMemorisee: return EffaceCourbeMemorisee;
    case TCommande::Enregistrer: return Enregistrer;
    case TCommande::EnregistrerSous: return EnregistrerSous;
    case TCommande::Annuler: return Annuler;
    case TCommande::Retablir: return Retablir;
    case TCommande::ZoomAvant: return ZoomAvant;
    case TCommande::ZoomArriere: return ZoomArriere;
    case TCommande::ZoomPlus: return ZoomPlus;
    case TCommande::ZoomMoins: return ZoomMoins;
    case TCommande::Transversales: return Transversales;
    // A sub-menu and a tool button: no action of their own.
    case TCommande::CorrecteurdeRossdeuxlentilles1:
    case TCommande::ToolDispositif:
    case TCommande::Nombre: return nullptr;
    }
    // Reached only for a value outside the listed ones.
    return nullptr;
}

void TPrincipale::AppliqueEtatsPage()
{
    // Each index of Actives is read as a TCommande; an empty entry leaves that command as it is.
    for (std::size_t k = 0; k < Etat.EtatsPage.Actives.size(); ++k)
    {
        const std::optional<bool> active = Etat.EtatsPage.Actives[k];
        if (!active)
            continue;
        const auto commande = static_cast<TCommande>(k);
        switch (commande)
        {
        case TCommande::CorrecteurdeRossdeuxlentilles1:
            // The sub-menu is enabled only when it is active and one of its two commands is
            // connected.
            CorrecteurdeRossdeuxlentilles1->setEnabled(
                *active && (CommandesReliees_.contains(RossQuivane) || CommandesReliees_.contains(RossSpecial)));
            break;
        case TCommande::ToolDispositif: ToolDispositif->setEnabled(*active); break;
        default:
            // A command whose routine is not there yet stays disabled.
            QAction* action = ActionCommande(commande);
            action->setEnabled(*active && CommandesReliees_.contains(action));
            break;
        }
    }
    // Visibility is applied only where the page state gives one. The curve commands and the two
    // zoom pairs are shown or hidden as groups.
    const auto montre = [](std::optional<bool> visible, std::initializer_list<QAction*> elements) {
        if (visible)
            for (QAction* element : elements)
                element->setVisible(*visible);
    };
    montre(Etat.EtatsPage.EstVisible(TElementPage::ToolButton9), {ToolButton9});
    montre(Etat.EtatsPage.EstVisible(TElementPage::CommandesCourbe),
           {Copiercourbe, AfficheCourbeMemorisee, EffaceCourbeMemorisee});
    montre(Etat.EtatsPage.EstVisible(TElementPage::Transversales), {Transversales});
    montre(Etat.EtatsPage.EstVisible(TElementPage::ZoomsChamp), {ZoomPlus, ZoomMoins});
    montre(Etat.EtatsPage.EstVisible(TElementPage::ZoomsEtoiles), {ZoomAvant, ZoomArriere});
    montre(Etat.EtatsPage.EstVisible(TElementPage::ToolButton20), {ToolButton20});
}

void TPrincipale::PlaceImagesPage()
{
    const std::pair<TImageVue*, const TControle*> images[] = {
        {Dessin, &EtatFiche.Controles.Dessin},
        {Grille, &EtatFiche.Controles.Grille},
        {Ligne, &EtatFiche.Controles.Ligne},
        {LigneMiroirActive, &EtatFiche.Controles.LigneMiroirActive},
        {LigneSchmidt, &EtatFiche.Controles.LigneSchmidt},
        {TableauSchmidt, &EtatFiche.Controles.TableauSchmidt},
        {CaseArl, &EtatFiche.Controles.CaseArl}};
    for (const auto& [image, controle] : images)
    {
        // Each image takes its control's rectangle. A hidden image is also disabled, so it takes
        // no mouse input.
        image->setGeometry(controle->Left, controle->Top, controle->Width, controle->Height);
        image->setVisible(controle->Visible);
        image->setEnabled(controle->Visible);
        image->update();
    }
    // ImagesAppui and the five frames are placed after the images, and the page image is repainted
    // last.
    AppliqueImagesAppui(ImagesAppui);
    CadreDioptre->Applique();
    CadreEpaisseur->Applique();
    CadreDiametre->Applique();
    CadreLentille->Applique();
    CadreMiroirPlan->Applique();
    Fenetre->update();
}

void MontreEditionPage()
{
    // Once the window is gone, only the entry box is handled.
    if (Principale != nullptr)
        Principale->PlaceImagesPage();
    MontreBoiteSaisie();
}

void TPrincipale::DisposeBarres()
{
    // The client area, the bars' preferred thicknesses and the page size are passed to the layout,
    // which returns both bars' models and the visible area.
    TMesuresFenetre mesures;
    mesures.HauteurClient = Zone->height();
    mesures.LargeurClient = Zone->width();
    mesures.HauteurBarreHorizontale = HorizontalBar->sizeHint().height();
    mesures.LargeurBarreVerticale = VerticalBar->sizeHint().width();
    mesures.HauteurPage = Fiche->height();
    mesures.LargeurPage = Fiche->width();
    const TDispositionBarres d = ::DisposeBarres(mesures, BarreVerticale_, BarreHorizontale_);
    BarreVerticale_ = d.Verticale;
    BarreHorizontale_ = d.Horizontale;
    // A window not shown yet (a question asked at start-up, before it) has no size of its own: the page keeps the
    // width it is laid out for rather than take that of an unshown widget.
    if (isVisible())
    {
        Etat.HauteurVisible = d.HauteurVisible;
        Etat.LargeurVisible = d.LargeurVisible;
    }

    const auto place = [](QScrollBar* barre, const TBarreDefilement& modele, const QRect& cadre) {
        // Signals are blocked so that setting the range and value does not run VerticalBarChange
        // or HorizontalBarChange, which would move the sheet and refresh the view in the middle of
        // the layout.
        const QSignalBlocker bloque(barre);
        barre->setVisible(modele.Visible);
        // The bar runs from 0 to 100 less the page shown, so position + page size never exceeds 100.
        barre->setRange(0, std::max(0, 100 - modele.TaillePage));
        // With a page size of 40 the bar runs from 0 to 60 with a step of 40; a page size of 0
        // still gets a step of 1.
        barre->setPageStep(std::max(1, modele.TaillePage));
        barre->setValue(modele.Position);
        barre->setGeometry(cadre);
        barre->raise();
    };
    const int largeurV = mesures.LargeurBarreVerticale;
    const int hauteurH = mesures.HauteurBarreHorizontale;
    // The vertical bar runs down the right edge for the visible height.
    place(VerticalBar, d.Verticale, QRect(Zone->width() - largeurV, 0, largeurV, d.HauteurVisible));
    // The horizontal bar sits at the bottom of the client area, just above the status bar.
    place(HorizontalBar, d.Horizontale, QRect(0, Zone->height() - hauteurH, d.LargeurVisible, hauteurH));
    // The positions are read back from the bars because setValue clamps to the new range: a stored
    // 70 becomes 60 when the range ends at 60.
    BarreVerticale_.Position = VerticalBar->value();
    BarreHorizontale_.Position = HorizontalBar->value();
    // DecalagePage gives the sheet's offset from its size and the bar's position.
    Fiche->move(DecalagePage(Fiche->width(), BarreHorizontale_.Position),
                DecalagePage(Fiche->height(), BarreVerticale_.Position));
}

void TPrincipale::AppliqueGrandPas(QScrollBar* barre, const TBarreDefilement& modele, int action)
{
    // The value read here is the bar's value before this action, because Qt has not yet passed the
    // slider's move on. With value 10, GrandPas 25 and maximum 60, the slider goes to 35; from 50
    // it stops at 60.
    if (action == QAbstractSlider::SliderPageStepAdd)
        barre->setSliderPosition(std::min(barre->maximum(), barre->value() + modele.GrandPas));
    else if (action == QAbstractSlider::SliderPageStepSub)
        barre->setSliderPosition(std::max(barre->minimum(), barre->value() - modele.GrandPas));
}

void TPrincipale::VerticalBarChange(int position)
{
    // Only a vertical move refreshes the view; a horizontal move just shifts the sheet.
    BarreVerticale_.Position = position;
    Fiche->move(Fiche->x(), DecalagePage(Fiche->height(), position));
    RafraichitVue();
}

void TPrincipale::HorizontalBarChange(int position)
{
    BarreHorizontale_.Position = position;
    Fiche->move(DecalagePage(Fiche->width(), position), Fiche->y());
}

void TPrincipale::FormResize()
{
    // Nothing is laid out while the program is closing.
    if (Etat.FermetureEnCours)
        return;
    DisposeBarres();
    RafraichitVue();
}

void TPrincipale::keyPressEvent(QKeyEvent* evenement)
{
    // The arrow keys become the sheet's key codes. Any other key goes to the default handling, and
    // the page is not placed again.
    int touche = 0;
    switch (evenement->key())
    {
    case Qt::Key_Left: touche = ToucheGauche; break;
    case Qt::Key_Right: touche = ToucheDroite; break;
    case Qt::Key_Up: touche = ToucheHaut; break;
    case Qt::Key_Down: touche = ToucheBas; break;
    default: QMainWindow::keyPressEvent(evenement); return;
    }
    // FormKeyDown acts on the sheet first; MontreEditionPage then places the images and the entry
    // box to match.
    FormKeyDown(touche);
    MontreEditionPage();
}

bool TPrincipale::eventFilter(QObject* objet, QEvent* evenement)
{
    // The window's native side learns the frame's widths once the desktop has framed it, with no event of the
    // window itself when its size stays the same.
    if (objet == windowHandle() && CadreDemande_ &&
        (evenement->type() == QEvent::Expose || evenement->type() == QEvent::Resize ||
         evenement->type() == QEvent::Move) &&
        windowState() == Qt::WindowNoState && MargesConnues())
        PlaceCadre();
    // A left-button release on the client area or on the sheet counts as a click on the form. The
    // event is still passed on, not consumed.
    if ((objet == Zone || objet == Fiche) && evenement->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton)
    {
        FormClick();
        MontreEditionPage();
    }
    return QMainWindow::eventFilter(objet, evenement);
}

void TPrincipale::resizeEvent(QResizeEvent* evenement)
{
    // The base handler runs first, so the client area already has its new size when the bars are
    // laid out.
    QMainWindow::resizeEvent(evenement);
    FormResize();
}

void TPrincipale::showEvent(QShowEvent* evenement)
{
    QMainWindow::showEvent(evenement);
    // The native window exists only once the window is shown, so the filter that watches for the
    // frame margins is installed here.
    if (windowHandle() != nullptr)
        windowHandle()->installEventFilter(this);
}

void TPrincipale::closeEvent(QCloseEvent* evenement)
{
    // Fermee_ is set when quitting has already asked its questions, so the close goes through
    // without asking again; otherwise FermeProgramme decides, given the current geometry. An
    // accepted close also ends the event loop with code 0.
    if (Fermee_ || FermeProgramme(true, Geometrie()))
    {
        Fermee_ = true;
        evenement->accept();
        QCoreApplication::exit(0);
        return;
    }
    // A refused close keeps the window open.
    evenement->ignore();
}

void TPrincipale::QuitterExecute()
{
    if (!FermeProgramme(false, Geometrie()))
        return;
    // Set before close() so that closeEvent accepts without calling FermeProgramme a second time.
    Fermee_ = true;
    close();
}

void TPrincipale::HistoriqueClick(int k)
{
    // k counts from 1, as in Etat.FichiersRecents.
    OuvreHistorique(k);
}

void TPrincipale::NouveauExecute()
{
    CreeNouveauDocument();
    // A new document starts with undo and redo disabled.
    Annuler->setEnabled(false);
    Retablir->setEnabled(false);
    // The list box takes focus only when it is shown on the sheet.
    if (ListesFiche != nullptr && ListesFiche->ComboBox->isVisibleTo(Fiche))
        ListesFiche->ComboBox->setFocus(Qt::OtherFocusReason);
    FixeContexteAide(TContexteAide::NouveauDocument);
}

void TPrincipale::CopieSauvegardeExecute()
{
    ::CopieSauvegardeExecute();
    // The check mark is taken from Etat.CopieSauvegarde after the routine has run, not from Qt's
    // own toggling.
    CopieSauvegarde->setChecked(Etat.CopieSauvegarde);
}

// The clipboard commands act on the edit box only while it is shown; the clipboard is the platform's service.
void TPrincipale::CouperExecute()
{
    // Cutting needs a shown box with a selection. The text goes to the clipboard before del()
    // removes the selection, so that order matters.
    if (!Saisie->isVisible() || !Saisie->hasSelectedText())
        return;
    PlaceDansPressePapiers(Saisie->selectedText().toStdString());
    Saisie->del();
}

void TPrincipale::CopierExecute()
{
    if (Saisie->isVisible() && Saisie->hasSelectedText())
        PlaceDansPressePapiers(Saisie->selectedText().toStdString());
}

void TPrincipale::CollerExecute()
{
    // insert() replaces any selection with the clipboard's text.
    if (Saisie->isVisible())
        Saisie->insert(QString::fromStdString(TexteDuPressePapiers()));
}

void TPrincipale::Relie(QAction* commande, void (TPrincipale::*routine)())
{
    // Both overloads connect the command and record it, so AppliqueEtatsPage may enable it. A
    // command never passed here stays disabled by the page states.
    connect(commande, &QAction::triggered, this, routine);
    CommandesReliees_.insert(commande);
}

void TPrincipale::Relie(QAction* commande, void (*routine)())
{
    // The plain-function overload, used for the global routines and for the captureless lambdas
    // turned into pointers.
    connect(commande, &QAction::triggered, this, routine);
    CommandesReliees_.insert(commande);
}
