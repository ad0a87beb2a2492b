<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Afspeellijst toevoegen</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <extracomment>Player setting: the picture&apos;s aspect ratio (16:9 or 4:3).</extracomment>
        <translation>Beeldverhouding</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <extracomment>Track choice: let the player pick the track. Shown in capitals.</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series when the cached copy is two days old.</extracomment>
        <translation>Live-tv, films en series om de 2 dagen automatisch bijwerken</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series once a day.</extracomment>
        <translation>Live-tv, films en series dagelijks automatisch bijwerken</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series on every start.</extracomment>
        <translation>Live-tv, films en series bij elke start automatisch bijwerken</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <extracomment>Settings entry and title of the panel that chooses how often the catalogue is refreshed.</extracomment>
        <translation>Automatisch bijwerken</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can&apos;t delete demo playlist.</source>
        <translation>Je kunt de demo-afspeellijst niet verwijderen.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can&apos;t edit demo playlist.</source>
        <translation>Je kunt de demo-afspeellijst niet bewerken.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <extracomment>Heading: the actors of a movie or series.</extracomment>
        <translation>Rolverdeling</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <extracomment>Menu entry: recordings of past TV programmes (catch-up TV).</extracomment>
        <translation>Terugkijken</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Taal wijzigen</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <extracomment>Playlist action: log in to this playlist and use it.</extracomment>
        <translation>Verbinden</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Je gebruikt al de nieuwste versie</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Het huidige wachtwoord is onjuist</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Voer je huidige wachtwoord in</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Afspeellijst verwijderen</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik op Ja om de afspeellijst te verwijderen. Klik op Nee om te annuleren.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <extracomment>Identifier of this device, shown next to it for registering playlists on the website.</extracomment>
        <translation>Apparaatsleutel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ondertiteling inschakelen</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <extracomment>Label of the field holding the address of an M3U playlist.</extracomment>
        <translation>M3U-adres invoeren</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <extracomment>Electronic programme guide; keep it short, it labels a button and is shown in capitals.</extracomment>
        <translation>Tv-gids</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <extracomment>Title of the exit confirmation, written in capitals where the script has them.</extracomment>
        <translation>AFSLUITEN</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik op Ja om de app af te sluiten. Klik op Nee om te annuleren.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <extracomment>Name of the favourites list of a category column.</extracomment>
        <translation>Favorieten</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film zoeken</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Zendercategorieën verbergen</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Filmcategorieën verbergen</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Seriecategorieën verbergen</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-uursnotatie</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-uursnotatie</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Onlangs toegevoegde films</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Onlangs toegevoegde series</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <extracomment>Running time of a movie.</extracomment>
        <translation>Duur</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <extracomment>Heading of the live TV page and label of the channel row; the same text, &quot;Live&quot;, in every language.</extracomment>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <extracomment>Settings entry: how live channels are ordered.</extracomment>
        <translation>Zendervolgorde</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <extracomment>Settings entry: container used for live streams (MPEG-TS or HLS).</extracomment>
        <translation>Formaat van livestreams</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-tv</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Voer het M3U-adres in</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <extracomment>The device&apos;s MAC address, shown next to it for registering playlists on the website.</extracomment>
        <translation>MAC-adres</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <extracomment>Field label: the new parental password.</extracomment>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Voer een nieuw wachtwoord in</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Geen audiosporen of nog niet geladen</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Geen ondertiteling of nog niet geladen</translation>
    </message>
    <message id="notification_body">
        <source>Norvane Player is General Media Player and it doesnt include any content or playlists.</source>
        <extracomment>&quot;Norvane Player&quot; is the product name; keep it as it is.</extracomment>
        <translation>Norvane Player is een algemene mediaspeler en bevat zelf geen inhoud of afspeellijsten.</translation>
    </message>
    <message id="notification_title">
        <source>Norvane Player doesnt sell playlist or subscriptions</source>
        <extracomment>&quot;Norvane Player&quot; is the product name; keep it as it is.</extracomment>
        <translation>Norvane Player verkoopt geen afspeellijsten of abonnementen</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <extracomment>Track choice: no subtitles. Shown in capitals.</extracomment>
        <translation>Uit</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Website openen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sorteren op datum van toevoegen</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sorteren op nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sorteren op beoordeling</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <extracomment>Error message: changing the parental password FAILED.</extracomment>
        <translation>Wijzigen van het wachtwoord voor ouderlijk toezicht is mislukt</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Ouderlijk toezicht</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <extracomment>Confirmation: the parental password was changed.</extracomment>
        <translation>Het wachtwoord voor ouderlijk toezicht is gewijzigd.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <extracomment>Field label: the parental password.</extracomment>
        <translation>Wachtwoord</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bevestig het nieuwe wachtwoord</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>De wachtwoorden komen niet overeen</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Linksonder</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <extracomment>Settings entry: corner of the screen used by the picture-in-picture window.</extracomment>
        <translation>Positie van beeld-in-beeld</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Linksboven</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <extracomment>Player setting: playback rate (x0.5, x1.0, x2.0).</extracomment>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <extracomment>Asked when leaving the player; YES and NO name the dialog&apos;s buttons.</extracomment>
        <translation>Klik op JA om het afspelen te stoppen. Klik op NEE om te annuleren.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Vervaldatum van de afspeellijst</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Naam van de afspeellijst</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <extracomment>Name of the watch-history list of a category column.</extracomment>
        <translation>Onlangs bekeken</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <extracomment>Title of the dialog that offers to continue a movie where it was left.</extracomment>
        <translation>Hervatten</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Afspelen hervatten vanaf de laatste positie?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <extracomment>Name of the continue-watching list of a category column.</extracomment>
        <translation>Verder kijken</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Categorie zoeken</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Seizoen</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Achtergrondkleur kiezen</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Kleur van ondertiteling kiezen</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <extracomment>Ordering option: alphabetical.</extracomment>
        <translation>Sorteren van A tot Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <extracomment>Ordering option: reverse alphabetical.</extracomment>
        <translation>Sorteren van Z tot A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sortering</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Afspelen stoppen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Afspeellijst bewerken</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <extracomment>Option: keep the default (ordering, stream format).</extracomment>
        <translation>Standaard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Achtergrond van ondertiteling</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Kleur van ondertiteling</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Grootte van ondertiteling</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <extracomment>Player panel title: choose the subtitle track.</extracomment>
        <translation>Ondertitelingsspoor</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Instellingen voor ondertiteling</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tijdnotatie</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <extracomment>Followed by the MAC address and the device key.</extracomment>
        <translation>Gebruik de volgende gegevens op de website om afspeellijsten toe te voegen of te beheren</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <extracomment>@version is replaced by the version number; keep it unchanged.</extracomment>
        <translation>Versie @version is nu beschikbaar. Werk de app bij.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Er is een nieuwe versie beschikbaar</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Nu kijken</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Seizoen bekijken</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
