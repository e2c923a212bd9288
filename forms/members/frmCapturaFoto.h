#pragma once

// "Quendra Captura foto": a member's photo taken from the camera's preview ("Click") or from a
// picture file ("Importar"), and stored ("Salvar") as the member's photo over the photo
// connection, with a dated copy and the member copy in the photo folder. Modal: Exibir returns
// when the window is closed.
#include <QImage>
#include <memory>

#include "platform/capture/CameraSource.h"
#include "platform/db/Connection.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace forms {

class FormularioPadrao;

class frmCapturaFoto : public platform::ui::Form {
    Q_OBJECT
public:
    enum Botao : int { Importar = 0, Click = 1, Salvar = 2, Sair = 3, Cancelar = 4 };

    explicit frmCapturaFoto(QWidget* parent = nullptr);
    ~frmCapturaFoto() override;
    // The window a form opens for its member: a window of its own over the form.
    static frmCapturaFoto* Cria(FormularioPadrao& pai);

    // Loads the window afresh (photo connection, devices, preview), shows the member's stored
    // photo and waits until the window is closed. Key 0: no member, nothing to take or save.
    void Exibir(qint32 mIdCooperado);

    void cmdBotoes_Click(int Index);

    qint32 IdCooperado() const { return IdCooperado_; }
    // The picture that "Salvar" stores (null when none).
    const QImage& Foto() const { return foto_; }

    platform::ui::Frame* Frame100 = nullptr;  // the member
    platform::ui::Frame* Frame101 = nullptr;  // preview and picture
    platform::ui::Frame* Frame102 = nullptr;  // buttons
    platform::ui::Label* Label3 = nullptr;
    platform::ui::TextBox* txtIDCooperado = nullptr;
    platform::ui::TextBox* txtNome = nullptr;
    platform::ui::PictureBox* Picture1 = nullptr;   // the camera's preview
    platform::ui::PictureBox* Picture2 = nullptr;   // the picture taken
    platform::ui::Label* lblDispositivo = nullptr;  // why there is no preview
    platform::ui::ControlArray<platform::ui::CommandButton> cmdBotoes;

private:
    void Form_Load();
    void FechaCaptura();
    bool CarregaCooperado(qint32 IdCooperado);
    QString AbreArquivoImagem();
    bool GravaFotoCooperado(qint32 IdCooperado, QString* erro);
    bool GravaFoto();
    void MostraFoto(const QImage& foto);
    void Habilita(bool importar, bool click, bool salvar, bool membro);

    std::unique_ptr<platform::capture::CameraSource> camera_;
    platform::db::Connection ConexaoFoto_;
    QString erroConexao_;
    bool dispositivo_ = false;  // a preview runs: "Click" can take its frame
    qint32 IdCooperado_ = 0;
    qint16 Sufixo_ = 0;
    QImage foto_;
};

}  // namespace forms
