#include "forms/pattern/BarraFerramentas.h"

#include <QAbstractButton>
#include <QApplication>

#include "core/RecursosPrincipal.h"
#include "core/clsCaixaMensagem.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;
using ui::KeyAscii::ctrl;

namespace {

// When a button is enabled: the states it serves and what it needs besides.
enum Estados : unsigned { Navega = 1, Edita = 2, Filtro = 4 };
enum class Requer { Nada, Linha, LinhaOuFiltro, Chamador };

// One row per button: caption, tooltip (and the grid forms' own), picture setting and default
// file, states, need, least right, Ctrl key while browsing and while editing.
struct RegraBotao {
    const char* legenda;
    const char* dica;
    const char* dicaGrade;
    const char* chaveFigura;
    const char* figura;
    unsigned estados;
    Requer requer;
    qint32 minimo;
    int teclaNavegando;
    int teclaEditando;
};

// clang-format off
constexpr RegraBotao Regras[QuantidadeBotoes] = {
    {"|<", "Primeiro (Ctrl-Z)", nullptr, "BotaoPrimeiro", "tab_primeiro-2.gif", Navega, Requer::Linha, 0, ctrl('Z'), 0},
    {"<<", "Página Anterior", "Página Anterior (Ctrl-N)", "BotaoPaginaAnterior", "tab_paganterior.gif", Navega, Requer::Linha, 0, ctrl('N'), 0},
    {"<", "Anterior (Ctrl-A)", nullptr, "BotaoAnterior", "tab_anterior-2.gif", Navega, Requer::Linha, 0, ctrl('A'), 0},
    {">", "Próximo (Ctrl-S)", "Próximo Ctrl-S", "BotaoProximo", "tab_proximo-2.gif", Navega, Requer::Linha, 0, ctrl('S'), 0},
    {">>", "Próxima Página", "Próxima Página (Ctrl-M)", "BotaoProximaPagina", "tab_pagproximo.gif", Navega, Requer::Linha, 0, ctrl('M'), 0},
    {">|", "Último (Ctrl-X)", "Último (Ctr-X)", "BotaoUltimo", "tab_ultimo-2.gif", Navega, Requer::Linha, 0, ctrl('X'), 0},
    {"&Inc", "Incluir (Ctrl-I)", nullptr, "BotaoIncluir", "db_add.gif", Navega, Requer::Chamador, AcessoParcial, ctrl('I'), 0},
    {"C&op", "Copiar", "Copiar (Ctrl-C)", "BotaoCopiar", "db_copy.gif", Navega, Requer::Linha, AcessoParcial, ctrl('C'), 0},
    {"&Alt", "Alterar (Ctrl-U)", nullptr, "BotaoAlterar", "db_update.gif", Navega, Requer::Linha, AcessoParcial, ctrl('U'), 0},
    {"&Exc", "Excluir (Ctrl-D)", nullptr, "BotaoExcluir", "db_remove.gif", Navega, Requer::Linha, AcessoParcial, ctrl('D'), 0},
    {"&Fil", "Filtrar (Ctrl-F)", "Filtrar (Ctr-F)", "BotaoFiltrar", "filter.gif", Navega, Requer::LinhaOuFiltro, AcessoParaLeitura, ctrl('F'), 0},
    {"&Lst", "Listar (Ctrl-L)", nullptr, "BotaoListar", "list.gif", Navega, Requer::Linha, AcessoParaLeitura, ctrl('L'), 0},
    {"Im&p", "Imprimir (Ctrl-P)", nullptr, "BotaoImprimir", "print.gif", Navega, Requer::Linha, AcessoParaLeitura, ctrl('P'), 0},
    {"&Cnf", "Confirmar (Ctrl-C)", nullptr, "BotaoConfirmar", "button_ok.gif", Edita | Filtro, Requer::Nada, 0, 0, ctrl('C')},
    {"C&an", "Cancelar (Ctrl-X)", nullptr, "BotaoCancelar", "button_cancel.gif", Edita | Filtro, Requer::Nada, 0, 0, ctrl('X')},
    {"&Lim", "Limpar (Ctrl-C)", nullptr, "BotaoLimpar", "eraser.gif", Filtro, Requer::Nada, 0, 0, 0},
    {"&Ord", "Ordem (Ctrl-O)", nullptr, "BotaoOrdem", "sort_incr.gif", Filtro, Requer::Nada, 0, 0, 0},
    {"&Sair", "Sair (Ctrl-Q)", nullptr, "BotaoSair", "exit.gif", Navega, Requer::Nada, 0, ctrl('Q'), 0},
};
// clang-format on

// The order the pictures are read in, as the settings list them.
constexpr int OrdemFiguras[] = {
    BotaoPrimeiro,  BotaoPaginaAnterior, BotaoAnterior, BotaoProximo, BotaoProximaPagina,
    BotaoUltimo,    BotaoIncluir,        BotaoCopiar,   BotaoAlterar, BotaoExcluir,
    BotaoConfirmar, BotaoCancelar,       BotaoLimpar,   BotaoFiltrar, BotaoOrdem,
    BotaoListar,    BotaoImprimir,       BotaoSair};

bool Navegacao(int b) { return b >= BotaoPrimeiro && b <= BotaoUltimo; }

bool BarraInferior(int b) { return b == BotaoConfirmar || b == BotaoCancelar || b == BotaoSair; }

}  // namespace

void BarraFerramentas::Monta(QWidget& ferramentas, QWidget& inferior, QList<int> botoes,
                             const EstiloBarra& estilo) {
    for (int b : {int(BotaoConfirmar), int(BotaoCancelar), int(BotaoSair)})
        if (!botoes.contains(b)) botoes << b;
    estilo_ = estilo;
    ordem_ = botoes;
    double esquerda = 0;
    for (int b : botoes) {
        const RegraBotao& r = Regras[b];
        auto* botao = new ui::CommandButton(QString::fromUtf8(r.legenda),
                                            BarraInferior(b) ? &inferior : &ferramentas);
        const char* dica = estilo.DicasGrade && r.dicaGrade ? r.dicaGrade : r.dica;
        botao->setToolTip(QString::fromUtf8(dica));
        botao->setFocusPolicy(Qt::TabFocus);
        botoes_.add(b, botao);
        if (BarraInferior(b)) {
            ui::move(*botao, 0, estilo.TopoInferior, 1365, 525);
            continue;
        }
        const double largura = Navegacao(b) ? estilo.LarguraNavegacao : estilo.LarguraBotao;
        ui::move(*botao, esquerda, estilo.TopoFerramentas, largura, 315);
        esquerda += largura + estilo.Espaco;
    }
    botoes_.connect(
        &ui::CommandButton::clicked,
        [this](int i) {
            if (despachante_) despachante_(i);
        },
        &ferramentas);
}

void BarraFerramentas::CarregaFiguras() {
    for (int b : OrdemFiguras)
        if (auto* botao = botoes_.at(b))
            core::DefineFigura(*botao,
                               core::FiguraConfigurada(QString::fromLatin1(Regras[b].chaveFigura),
                                                       QString::fromLatin1(Regras[b].figura)));
}

bool BarraFerramentas::Habilitado(int b) const {
    auto* botao = botoes_.at(b);
    return botao && botao->isEnabled();
}

bool BarraFerramentas::Habilita(int botao, const SituacaoBarra& s) {
    const RegraBotao& r = Regras[botao];
    const unsigned estado = !s.Editando ? Navega : s.Rotina == Filtra ? Filtro : Edita;
    if ((r.estados & estado) == 0) return false;
    switch (r.requer) {
        case Requer::Nada:
            return true;
        case Requer::Linha:
            return !s.Vazio;
        case Requer::LinhaOuFiltro:
            return s.FiltroAtivo || !s.Vazio;
        case Requer::Chamador:
            return s.Ligada;
    }
    return false;
}

qint32 BarraFerramentas::NivelMinimo(int botao) {
    return botao >= 0 && botao < QuantidadeBotoes ? Regras[botao].minimo : 0;
}

void BarraFerramentas::Aplica(const SituacaoBarra& s) {
    for (auto [b, botao] : botoes_.items()) {
        const bool habilita = Habilita(b, s);
        botao->setEnabled(habilita);
        if (estilo_.Oculta) botao->setVisible(habilita);
    }
    if (estilo_.Oculta) Alinha();
}

void BarraFerramentas::Alinha() {
    double esquerda = 0;
    for (int b : ordem_) {
        auto* botao = botoes_.at(b);
        if (!botao || BarraInferior(b) || botao->isHidden()) continue;
        ui::setLeft(*botao, esquerda);
        esquerda += ui::width(*botao) + estilo_.Espaco;
    }
}

void BarraFerramentas::DefineDespachante(std::function<void(int)> despachante) {
    despachante_ = std::move(despachante);
}

void BarraFerramentas::Pressiona(int botao) {
    if (Habilitado(botao) && despachante_) despachante_(botao);
}

void BarraFerramentas::Escape() {
    const auto oferecido = [this](int b) { return Habilitado(b) && !botoes_.at(b)->isHidden(); };
    if (oferecido(BotaoCancelar)) {
        botoes_.at(BotaoCancelar)->setFocus();
        if (despachante_) despachante_(BotaoCancelar);
    } else if (oferecido(BotaoSair) && despachante_) {
        despachante_(BotaoSair);
    }
}

BarraFerramentas::Tecla BarraFerramentas::TeclaJanela(int& KeyAscii, bool atalhos) {
    if (KeyAscii == ui::KeyAscii::Escape) {
        KeyAscii = 0;
        Escape();
        return Tecla::Encerrou;
    }
    if (!atalhos) return Tecla::Nenhuma;
    const bool enterNoBotao =
        KeyAscii == ui::KeyAscii::Return &&
        qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr;
    return Atalho(KeyAscii, enterNoBotao);
}

BarraFerramentas::Tecla BarraFerramentas::Atalho(int& KeyAscii, bool enterNoBotao) {
    const int tecla = KeyAscii;
    if (tecla == 0) return Tecla::Nenhuma;
    const bool editando = Habilitado(BotaoConfirmar);
    for (int b = 0; b < QuantidadeBotoes; ++b) {
        const RegraBotao& r = Regras[b];
        if ((editando ? r.teclaEditando : r.teclaNavegando) != tecla) continue;
        if (tecla == ui::KeyAscii::Return && enterNoBotao) return Tecla::Nenhuma;
        if (!Existe(b)) {
            // A button the window lacks has no right given: refused like one without it.
            if (r.minimo == 0) return Tecla::Nenhuma;
            KeyAscii = 0;
            AvisaSemDireitoSubrotina();
            return Tecla::Pressionou;
        }
        KeyAscii = 0;
        Pressiona(b);
        return b == BotaoSair ? Tecla::Encerrou : Tecla::Pressionou;
    }
    return Tecla::Nenhuma;
}

void AvisaSemDireitoSubrotina() {
    ui::setMousePointer(ui::Pointer::Default);
    core::Msg().Mensagem(QStringLiteral("Usuário não têm direitos para acessar esta subrotina."),
                         48);  // exclamation
}

}  // namespace forms
