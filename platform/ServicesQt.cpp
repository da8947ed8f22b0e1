// The Qt services.
#include "platform/ServicesQt.h"

#include "platform/FenetreAide.h"
#include "platform/FichiersDisque.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include <utility>

// The type argument is unnamed and unused, so every kind of beep sounds as Qt's single application
// beep.
void TBipQt::Bip(int)
{
    QApplication::beep();
}

namespace {

// Shared by Ouvre and EnregistreSous: one modal dialog over the active window, configured from the
// request, returning the first selected path, or nullopt when the user cancels.
std::optional<std::string> MontreDialogue(const TDemandeFichier& demande, QFileDialog::AcceptMode mode)
{
    QFileDialog dialogue(QApplication::activeWindow(), QString::fromStdString(demande.Titre),
                         QString::fromStdString(demande.Dossier), QString::fromStdString(FiltreQt(demande.Filtre)));
    dialogue.setAcceptMode(mode);
    // Opening only accepts an existing file, while saving accepts any name, so a new file can be
    // named.
    dialogue.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program asks its own question before replacing a file.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    // An empty extension or name in the request leaves Qt's defaults in place rather than setting
    // an empty suffix or selection.
    if (!demande.ExtensionParDefaut.empty())
        dialogue.setDefaultSuffix(QString::fromStdString(demande.ExtensionParDefaut));
    if (!demande.Nom.empty())
        dialogue.selectFile(QString::fromStdString(demande.Nom));
    // Both a cancelled dialog and an accepted one with no selection give nullopt, so a caller gets
    // a path only when one was chosen.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogue.selectedFiles().front().toStdString();
}

} // namespace

std::optional<std::string> TDialoguesFichierQt::Ouvre(const TDemandeFichier& demande)
{
    return MontreDialogue(demande, QFileDialog::AcceptOpen);
}

std::optional<std::string> TDialoguesFichierQt::EnregistreSous(const TDemandeFichier& demande)
{
    return MontreDialogue(demande, QFileDialog::AcceptSave);
}

// The printer is named before the dialog so the job carries the title; on acceptance the caller
// owns the printer as the dialog configured it, and on cancel gets null.
std::unique_ptr<QPrinter> TImpressionQt::ChoisitImprimante(const std::string& titreTravail)
{
    auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    imprimante->setDocName(QString::fromStdString(titreTravail));
    // The dialog only borrows the printer, and ownership stays with the unique_ptr that is
    // returned.
    QPrintDialog dialogue(imprimante.get(), QApplication::activeWindow());
    if (dialogue.exec() != QDialog::Accepted)
        return nullptr;
    return imprimante;
}

void TPressePapiersQt::FixeTexte(const std::string& texte)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(texte));
}

std::string TPressePapiersQt::Texte()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

bool TPressePapiersQt::ContientTexte()
{
    // mimeData may be null, so the pointer is tested before hasText is asked.
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    return donnees != nullptr && donnees->hasText();
}

TAideQt::TAideQt(std::string dossier) : Dossier_(std::move(dossier)) {}

TAideQt::~TAideQt() = default;

std::string TAideQt::CheminFichier()
{
    return Dossier_ + "/Quivane.html";
}

bool TAideQt::FichierPresent()
{
    // isFile is false both for a missing path and for a folder of that name.
    return QFileInfo(QString::fromStdString(CheminFichier())).isFile();
}

void TAideQt::AfficheSommaire()
{
    Montre("Quivane.html");
}

void TAideQt::AfficheRubrique(TContexteAide contexte)
{
    Montre(RubriqueAide(contexte));
}

void TAideQt::Montre(const std::string& page)
{
    // The trailing slash makes the folder a base for resolved(); without it the folder's own name
    // would be the segment replaced by the page name.
    const QUrl dossier = QUrl::fromLocalFile(QString::fromStdString(Dossier_ + "/"));
    // The window is built once, with the contents page as its home, and reused for every later
    // page.
    if (Fenetre_ == nullptr)
        Fenetre_ = std::make_unique<TFenetreAide>(dossier.resolved(QUrl(QStringLiteral("Quivane.html"))));
    Fenetre_->Montre(dossier.resolved(QUrl(QString::fromStdString(page))));
}

std::string DossierAide()
{
    return (QCoreApplication::applicationDirPath() + QStringLiteral("/aide")).toStdString();
}

// Example: "Texte|*.txt|Tous|*.*" gives "Texte (*.txt)" for the first pair, then debut 12 and
// "Tous (*)" from the pattern running to the end, so "Texte (*.txt);;Tous (*)".
std::string FiltreQt(std::string_view filtre)
{
    std::string resultat;
    std::size_t debut = 0;
    while (debut < filtre.size())
    {
        const std::size_t finLibelle = filtre.find('|', debut);
        // A trailing label with no '|' after it is dropped.
        if (finLibelle == std::string_view::npos)
            break;
        std::size_t finMotif = filtre.find('|', finLibelle + 1);
        if (finMotif == std::string_view::npos)
            finMotif = filtre.size();
        std::string motif(filtre.substr(finLibelle + 1, finMotif - finLibelle - 1));
        if (motif == "*.*")
            motif = "*";
        // Patterns in one filter are separated by ';' in the input and by spaces in Qt's syntax,
        // where ";;" separates whole filters.
        for (char& c : motif)
            if (c == ';')
                c = ' ';
        if (!resultat.empty())
            resultat += ";;";
        resultat += std::string(filtre.substr(debut, finLibelle - debut)) + " (" + motif + ")";
        // After the last pattern, debut passes the end and the loop stops.
        debut = finMotif + 1;
    }
    return resultat;
}

void InstalleServicesQt(TServices& services)
{
    // The function-local statics outlive the call, so the record's raw pointers stay valid for the
    // program; calling again points to the same objects.
    static TBipQt bip;
    static TDialoguesFichierQt dialoguesFichier;
    static TImpressionQt impression;
    static TPressePapiersQt pressePapiers;
    static TFichiersDisque fichiers;
    services.Bip = &bip;
    services.DialoguesFichier = &dialoguesFichier;
    services.Impression = &impression;
    services.PressePapiers = &pressePapiers;
    services.Fichiers = &fichiers;
}
