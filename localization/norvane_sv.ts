<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Lägg till spellista</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <extracomment>Player setting: the picture&apos;s aspect ratio (16:9 or 4:3).</extracomment>
        <translation>Bildformat</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <extracomment>Track choice: let the player pick the track. Shown in capitals.</extracomment>
        <translation>Automatiskt</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series when the cached copy is two days old.</extracomment>
        <translation>Uppdatera live-tv, filmer och serier automatiskt varannan dag</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series once a day.</extracomment>
        <translation>Uppdatera live-tv, filmer och serier automatiskt varje dag</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series on every start.</extracomment>
        <translation>Uppdatera live-tv, filmer och serier automatiskt vid varje start</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <extracomment>Settings entry and title of the panel that chooses how often the catalogue is refreshed.</extracomment>
        <translation>Automatisk uppdatering</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can&apos;t delete demo playlist.</source>
        <translation>Du kan inte ta bort demospellistan.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can&apos;t edit demo playlist.</source>
        <translation>Du kan inte redigera demospellistan.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <extracomment>Heading: the actors of a movie or series.</extracomment>
        <translation>Rollista</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <extracomment>Menu entry: recordings of past TV programmes (catch-up TV).</extracomment>
        <translation>Se i efterhand</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Byt språk</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Rensa historik</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Bekräfta lösenord</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <extracomment>Playlist action: log in to this playlist and use it.</extracomment>
        <translation>Anslut</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Du har redan den senaste versionen</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Det nuvarande lösenordet är felaktigt</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Ta bort spellista</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klicka på Ja för att ta bort spellistan. Klicka på Nej för att avbryta.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <extracomment>Identifier of this device, shown next to it for registering playlists on the website.</extracomment>
        <translation>Enhetsnyckel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktivera undertexter</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <extracomment>Label of the field holding the address of an M3U playlist.</extracomment>
        <translation>Ange M3U-adress</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <extracomment>Electronic programme guide; keep it short, it labels a button and is shown in capitals.</extracomment>
        <translation>TV-guide</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <extracomment>Title of the exit confirmation, written in capitals where the script has them.</extracomment>
        <translation>AVSLUTA</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klicka på Ja för att avsluta appen. Klicka på Nej för att avbryta.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <extracomment>Name of the favourites list of a category column.</extracomment>
        <translation>Favoriter</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Sök film</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Dölj kanalkategorier</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Dölj filmkategorier</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Dölj seriekategorier</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-timmarsformat</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-timmarsformat</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Senast tillagda filmer</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Senast tillagda serier</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <extracomment>Running time of a movie.</extracomment>
        <translation>Längd</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <extracomment>Heading of the live TV page and label of the channel row; the same text, &quot;Live&quot;, in every language.</extracomment>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <extracomment>Settings entry: how live channels are ordered.</extracomment>
        <translation>Sortering av kanaler</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <extracomment>Settings entry: container used for live streams (MPEG-TS or HLS).</extracomment>
        <translation>Format för livesändningar</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-tv</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Ange M3U-adressen</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <extracomment>The device&apos;s MAC address, shown next to it for registering playlists on the website.</extracomment>
        <translation>MAC-adress</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmer</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <extracomment>Field label: the new parental password.</extracomment>
        <translation>Nytt lösenord</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Ange ett nytt lösenord</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Inga ljudspår, eller så har de inte lästs in än</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Inga undertexter, eller så har de inte lästs in än</translation>
    </message>
    <message id="notification_body">
        <source>Norvane Player is General Media Player and it doesnt include any content or playlists.</source>
        <extracomment>&quot;Norvane Player&quot; is the product name; keep it as it is.</extracomment>
        <translation>Norvane Player är en allmän mediaspelare och levereras utan innehåll och spellistor.</translation>
    </message>
    <message id="notification_title">
        <source>Norvane Player doesnt sell playlist or subscriptions</source>
        <extracomment>&quot;Norvane Player&quot; is the product name; keep it as it is.</extracomment>
        <translation>Norvane Player säljer inte spellistor eller abonnemang</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <extracomment>Track choice: no subtitles. Shown in capitals.</extracomment>
        <translation>Av</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Öppna webbplatsen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sortera efter senast tillagda</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sortera efter nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sortera efter betyg</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <extracomment>Error message: changing the parental password FAILED.</extracomment>
        <translation>Det gick inte att ändra lösenordet för föräldrakontroll</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Föräldrakontroll</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <extracomment>Confirmation: the parental password was changed.</extracomment>
        <translation>Lösenordet för föräldrakontroll har ändrats.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <extracomment>Field label: the parental password.</extracomment>
        <translation>Lösenord</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bekräfta det nya lösenordet</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Lösenorden matchar inte</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <extracomment>Settings entry: corner of the screen used by the picture-in-picture window.</extracomment>
        <translation>Placering av bild-i-bild</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Uppe till vänster</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <extracomment>Player setting: playback rate (x0.5, x1.0, x2.0).</extracomment>
        <translation>Uppspelningshastighet</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <extracomment>Asked when leaving the player; YES and NO name the dialog&apos;s buttons.</extracomment>
        <translation>Klicka på JA för att avsluta uppspelningen. Klicka på NEJ för att avbryta.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Spellista</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Spellistans utgångsdatum</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Spellistans namn</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <extracomment>Name of the watch-history list of a category column.</extracomment>
        <translation>Nyligen visade</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Ladda om</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Ta bort från favoriter</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <extracomment>Title of the dialog that offers to continue a movie where it was left.</extracomment>
        <translation>Återuppta</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Fortsätta uppspelningen där du slutade?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <extracomment>Name of the continue-watching list of a category column.</extracomment>
        <translation>Fortsätt titta</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Sök kategori</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Säsong</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Välj bakgrundsfärg</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Välj färg för undertexter</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <extracomment>Ordering option: alphabetical.</extracomment>
        <translation>Sortera från A till Ö</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <extracomment>Ordering option: reverse alphabetical.</extracomment>
        <translation>Sortera från Ö till A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sortering</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Stoppa uppspelningen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Redigera spellista</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <extracomment>Option: keep the default (ordering, stream format).</extracomment>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Bakgrund för undertexter</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Färg för undertexter</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Storlek på undertexter</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <extracomment>Player panel title: choose the subtitle track.</extracomment>
        <translation>Undertextspår</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Inställningar för undertexter</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <extracomment>Followed by the MAC address and the device key.</extracomment>
        <translation>Använd följande uppgifter på webbplatsen för att lägga till och hantera spellistor</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <extracomment>@version is replaced by the version number; keep it unchanged.</extracomment>
        <translation>Version @version finns nu tillgänglig. Uppdatera appen.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Uppdatera nu</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>En ny version finns tillgänglig</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Titta nu</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Titta på säsongen</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
