# -*- coding: utf-8 -*-
"""Texts of the assists, the controls and the comfort settings.

Each entry: key -> (French, English, German, Italian).
"""

TEXTS_D = {
    "EndScreen_AssistedRun": (
        "Partie assistée : non comptée",
        "Assisted run: not counted",
        "Mit Hilfen gespielt: zählt nicht",
        "Partita assistita: non conta",
    ),
    "OptionScreen_AssistsButton": ("Aides", "Assists", "Hilfen", "Aiuti"),
    "OptionScreen_AssistsTitle": ("Aides et touches", "Assists & controls", "Hilfen & Tasten", "Aiuti e comandi"),
    "OptionScreen_GameSpeed": ("Vitesse du jeu", "Game speed", "Spieltempo", "Velocità di gioco"),
    "OptionScreen_NoDeaths": ("Sans chute fatale", "No deaths", "Kein Ausscheiden", "Nessuna sconfitta"),
    "OptionScreen_ReduceMotion": ("Moins de mouvement", "Reduce motion", "Weniger Bewegung", "Riduci il movimento"),
    "OptionScreen_AssistNote": (
        "Avec une aide, tu termines les niveaux, mais la partie ne compte ni pour les records, ni pour les trophées, ni pour les classements.",
        "With an assist on you still finish levels, but the run counts for no best score, trophy or leaderboard.",
        "Mit einer Hilfe schaffst du die Level trotzdem, aber der Lauf zählt für keine Bestleistung, Trophäe oder Rangliste.",
        "Con un aiuto finisci comunque i livelli, ma la partita non conta per record, trofei o classifiche.",
    ),
    "OptionScreen_BindMainAction": ("Action", "Main action", "Aktion", "Azione"),
    "OptionScreen_BindPause": ("Pause", "Pause", "Pause", "Pausa"),
    "OptionScreen_BindBack": ("Retour", "Back", "Zurück", "Indietro"),
    "OptionScreen_BindWaiting": (
        "Appuie sur une touche ou un bouton…",
        "Press a key or a button…",
        "Drücke eine Taste oder einen Knopf…",
        "Premi un tasto o un pulsante…",
    ),
    "OptionScreen_BindTaken": (
        "Déjà utilisée : choisis-en une autre",
        "Already in use: pick another",
        "Schon belegt: wähle eine andere",
        "Già in uso: scegline un altro",
    ),
    "OptionScreen_ResetControls": ("Par défaut", "Default keys", "Standard", "Predefiniti"),
}
