<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TPrinc</name>
    <message>
        <source>Tempirel 2.0</source>
        <translation>Tempirel 2.0</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Frames|Total de frames</source>
        <translation>Frames|Total frames</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Clique para visitar o site|Conheça o Lantorra, software de cadastro, registro e pesquisa para decupagem de fitas</source>
        <translation>Click to visit the web site|Meet Lantorra, software for cataloguing, logging and searching tapes</translation>
    </message>
    <message>
        <source>00:00&apos;00&quot;00</source>
        <translation>00:00&apos;00&quot;00</translation>
    </message>
    <message>
        <source>Você pode copiar e colar o resultado da operação diretamente no Lantorra</source>
        <translation>You can copy and paste the result of the operation straight into Lantorra</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Operação|Escolha uma das operações</source>
        <translation>Operation|Choose one of the operations</translation>
    </message>
    <message>
        <source>Calcular|Calcular o resultado</source>
        <translation>Calculate|Calculate the result</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Frames/s:</source>
        <translation>Frames/s:</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>FPS|Número de frames por segundo (FPS)</source>
        <translation>FPS|Number of frames per second (FPS)</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Calculadora de Frames</source>
        <translation>Frame Calculator</translation>
    </message>
    <message>
        <source>|Feita pela Selvaro Informática (by Juvi)</source>
        <translation>|Made by Selvaro Informática (by Juvi)</translation>
    </message>
    <message>
        <source>Panel1</source>
        <translation>Panel1</translation>
    </message>
    <message>
        <source>Clique para visitar o site|Feita pela Selvaro (by Juvi)</source>
        <translation>Click to visit the web site|Made by Selvaro (by Juvi)</translation>
    </message>
    <message>
        <source>Calcular|Calcular o resultado (Ctrl+ENTER)</source>
        <translation>Calculate|Calculate the result (Ctrl+ENTER)</translation>
    </message>
    <message>
        <source>Conheça o Lantorra, software de cadastro, registro e pesquisa para decupagem de fitas</source>
        <translation>Meet Lantorra, software for cataloguing, logging and searching tapes</translation>
    </message>
    <message>
        <source>O Tempirel é uma calculadora de tempo, que inclui horas, minutos, segundos e frames para uso em vídeo ou áudio. É um freeware e também um componente do software Lantorra (software de decupagem de fitas, com cadastro de fitas  claqueres, emissão de relatórios, entre outras funcionalidades), com o qual tem total compatibilidade. </source>
        <translation>Tempirel is a time calculator for hours, minutes, seconds and frames, for use in video or audio. It is freeware and also a component of the Lantorra software (tape logging software, with a catalogue of tapes and clapperboards, reports and other features), with which it is fully compatible. </translation>
    </message>
    <message>
        <source>Para disponibilizar o software em seu site, envie-nos um email através de nossa homepage: </source>
        <translation>To offer the software on your web site, send us an email through our home page: </translation>
    </message>
    <message>
        <source>A seqüência &quot;%1&quot; não é um valor inteiro válido. O valor considerado foi zero.</source>
        <translation>The text &quot;%1&quot; is not a valid integer value. Zero was used instead.</translation>
    </message>
    <message>
        <source>Primeiro tempo</source>
        <translation>First time code</translation>
    </message>
    <message>
        <source>Segundo tempo</source>
        <translation>Second time code</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Calcular o resultado (Ctrl+ENTER)</source>
        <translation>Calculate the result (Ctrl+ENTER)</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Sobre o Tempirel</source>
        <translation>About Tempirel</translation>
    </message>
    <message>
        <source>Banner do Lantorra; clique para visitar o site</source>
        <translation>Lantorra banner; click to visit the web site</translation>
    </message>
    <message>
        <source>Logotipo da Selvaro</source>
        <translation>Selvaro logo</translation>
    </message>
    <message>
        <source>Logotipo da Selvaro; clique para visitar o site</source>
        <translation>Selvaro logo; click to visit the web site</translation>
    </message>
    <message>
        <source>Somar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Subtrair</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>Multiplicar</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Dividir</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>:/res/banner.jpg</source>
        <extracomment>The banner picture in this language (drawn by tools/draw-artwork).</extracomment>
        <translation>:/res/banner-en.jpg</translation>
    </message>
    <message>
        <source>Tecla F1</source>
        <translation>Key F1</translation>
    </message>
    <message>
        <source>Número de frames por segundo (FPS); tecla Alt+F</source>
        <translation>Number of frames per second (FPS); key Alt+F</translation>
    </message>
    <message>
        <source>Frames do primeiro tempo: %1</source>
        <translation>First time code frames: %1</translation>
    </message>
    <message>
        <source>Frames do segundo tempo: %1</source>
        <translation>Second time code frames: %1</translation>
    </message>
    <message>
        <source>Frames do resultado: %1</source>
        <translation>Result frames: %1</translation>
    </message>
    <message>
        <source>menos %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>%1 horas</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>1 minuto</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutos</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>1 segundo</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 frame</translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation>%1 frames</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Resultado: %1, %2</source>
        <translation>Result: %1, %2</translation>
    </message>
    <message>
        <source>Drop-frame</source>
        <translation>Drop-frame</translation>
    </message>
    <message>
        <source>Drop-frame|Time codes em drop-frame, a 29,97 (30) ou 59,94 (60) frames/s; tecla Alt+D</source>
        <translation>Drop-frame|Drop-frame time codes, at 29.97 (30) or 59.94 (60) frames/s; key Alt+D</translation>
    </message>
    <message>
        <source>Resultado: %1, %2, drop-frame</source>
        <translation>Result: %1, %2, drop-frame</translation>
    </message>
    <message>
        <source>Contado como non-drop; a caixa Drop-frame lê o ; como drop-frame</source>
        <translation>Counted as non-drop; the Drop-frame box reads the ; as drop-frame</translation>
    </message>
    <message>
        <source>Para 23,976/29,97/59,94 digite 24/30/60 (non-drop) ou marque Drop-frame</source>
        <translation>For 23.976/29.97/59.94 type 24/30/60 (non-drop) or check Drop-frame</translation>
    </message>
    <message>
        <source>Copiar para edição</source>
        <translation>Copy for editing software</translation>
    </message>
    <message>
        <source>Drop-frame só existe a 30 (29,97) ou 60 (59,94) frames/s, não a %1</source>
        <translation>Drop-frame exists only at 30 (29.97) or 60 (59.94) frames/s, not at %1</translation>
    </message>
    <message>
        <source>O primeiro time code, %1, não é um rótulo drop-frame: %2</source>
        <translation>The first time code, %1, is not a drop-frame label: %2</translation>
    </message>
    <message>
        <source>O segundo time code, %1, não é um rótulo drop-frame: %2</source>
        <translation>The second time code, %1, is not a drop-frame label: %2</translation>
    </message>
    <message>
        <source>um campo é negativo</source>
        <translation>a field is negative</translation>
    </message>
    <message>
        <source>os minutos passam de 59</source>
        <translation>its minutes are above 59</translation>
    </message>
    <message>
        <source>os segundos passam de 59</source>
        <translation>its seconds are above 59</translation>
    </message>
    <message>
        <source>os frames passam de %1</source>
        <translation>its frames are above %1</translation>
    </message>
    <message>
        <source>o drop-frame pula os frames 00 a %1 no início de cada minuto que não é múltiplo de dez</source>
        <translation>drop-frame skips frames 00 to %1 at the start of each minute not a multiple of ten</translation>
    </message>
</context>
</TS>
