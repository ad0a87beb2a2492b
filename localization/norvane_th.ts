<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>เพิ่มเพลย์ลิสต์</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <extracomment>Player setting: the picture&apos;s aspect ratio (16:9 or 4:3).</extracomment>
        <translation>อัตราส่วนภาพ</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>แทร็กเสียง</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <extracomment>Track choice: let the player pick the track. Shown in capitals.</extracomment>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series when the cached copy is two days old.</extracomment>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุก 2 วัน</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series once a day.</extracomment>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกวัน</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series on every start.</extracomment>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกครั้งที่เปิดแอป</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <extracomment>Settings entry and title of the panel that chooses how often the catalogue is refreshed.</extracomment>
        <translation>อัปเดตอัตโนมัติ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can&apos;t delete demo playlist.</source>
        <translation>คุณไม่สามารถลบเพลย์ลิสต์ตัวอย่างได้</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can&apos;t edit demo playlist.</source>
        <translation>คุณไม่สามารถแก้ไขเพลย์ลิสต์ตัวอย่างได้</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <extracomment>Heading: the actors of a movie or series.</extracomment>
        <translation>นักแสดง</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <extracomment>Menu entry: recordings of past TV programmes (catch-up TV).</extracomment>
        <translation>ดูย้อนหลัง</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>เปลี่ยนภาษา</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>ล้างประวัติ</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>ยืนยันรหัสผ่าน</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <extracomment>Playlist action: log in to this playlist and use it.</extracomment>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>คุณใช้เวอร์ชันล่าสุดอยู่แล้ว</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>รหัสผ่านปัจจุบันไม่ถูกต้อง</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>โปรดป้อนรหัสผ่านปัจจุบัน</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>ลบเพลย์ลิสต์</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>คลิก &quot;ใช่&quot; เพื่อลบเพลย์ลิสต์ หรือคลิก &quot;ไม่&quot; เพื่อยกเลิก</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <extracomment>Identifier of this device, shown next to it for registering playlists on the website.</extracomment>
        <translation>คีย์อุปกรณ์</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>เปิดคำบรรยาย</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <extracomment>Label of the field holding the address of an M3U playlist.</extracomment>
        <translation>ป้อนที่อยู่ M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <extracomment>Electronic programme guide; keep it short, it labels a button and is shown in capitals.</extracomment>
        <translation>ผังรายการ</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <extracomment>Title of the exit confirmation, written in capitals where the script has them.</extracomment>
        <translation>ออก</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>คลิก &quot;ใช่&quot; เพื่อออกจากแอป หรือคลิก &quot;ไม่&quot; เพื่อยกเลิก</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <extracomment>Name of the favourites list of a category column.</extracomment>
        <translation>รายการโปรด</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>ค้นหาภาพยนตร์</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>ซ่อนหมวดหมู่ช่อง</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>ซ่อนหมวดหมู่ภาพยนตร์</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>ซ่อนหมวดหมู่ซีรีส์</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>รูปแบบ 12 ชั่วโมง</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>รูปแบบ 24 ชั่วโมง</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>ภาพยนตร์ที่เพิ่มล่าสุด</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>ซีรีส์ที่เพิ่มล่าสุด</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <extracomment>Running time of a movie.</extracomment>
        <translation>ความยาว</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <extracomment>Heading of the live TV page and label of the channel row; the same text, &quot;Live&quot;, in every language.</extracomment>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <extracomment>Settings entry: how live channels are ordered.</extracomment>
        <translation>การเรียงช่อง</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <extracomment>Settings entry: container used for live streams (MPEG-TS or HLS).</extracomment>
        <translation>รูปแบบสตรีมสด</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>ทีวีสด</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>โปรดป้อนที่อยู่ M3U</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <extracomment>The device&apos;s MAC address, shown next to it for registering playlists on the website.</extracomment>
        <translation>ที่อยู่ MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <extracomment>Field label: the new parental password.</extracomment>
        <translation>รหัสผ่านใหม่</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>โปรดป้อนรหัสผ่านใหม่</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>ไม่มีแทร็กเสียงหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>ไม่มีคำบรรยายหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="notification_body">
        <source>Norvane Player is General Media Player and it doesnt include any content or playlists.</source>
        <extracomment>&quot;Norvane Player&quot; is the product name; keep it as it is.</extracomment>
        <translation>Norvane Player เป็นเครื่องเล่นสื่อทั่วไป และไม่มีเนื้อหาหรือเพลย์ลิสต์ใดๆ รวมอยู่ด้วย</translation>
    </message>
    <message id="notification_title">
        <source>Norvane Player doesnt sell playlist or subscriptions</source>
        <extracomment>&quot;Norvane Player&quot; is the product name; keep it as it is.</extracomment>
        <translation>Norvane Player ไม่ได้จำหน่ายเพลย์ลิสต์หรือแพ็กเกจสมาชิก</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <extracomment>Track choice: no subtitles. Shown in capitals.</extracomment>
        <translation>ปิด</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>เปิดเว็บไซต์</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>เรียงตามวันที่เพิ่ม</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>เรียงตามหมายเลข</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>เรียงตามคะแนน</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <extracomment>Error message: changing the parental password FAILED.</extracomment>
        <translation>ไม่สามารถเปลี่ยนรหัสผ่านการควบคุมโดยผู้ปกครองได้</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>การควบคุมโดยผู้ปกครอง</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <extracomment>Confirmation: the parental password was changed.</extracomment>
        <translation>เปลี่ยนรหัสผ่านการควบคุมโดยผู้ปกครองเรียบร้อยแล้ว</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <extracomment>Field label: the parental password.</extracomment>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>โปรดยืนยันรหัสผ่านใหม่</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>ล่างซ้าย</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>ล่างขวา</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <extracomment>Settings entry: corner of the screen used by the picture-in-picture window.</extracomment>
        <translation>ตำแหน่งภาพซ้อนภาพ</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>บนซ้าย</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>บนขวา</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <extracomment>Player setting: playback rate (x0.5, x1.0, x2.0).</extracomment>
        <translation>ความเร็วในการเล่น</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <extracomment>Asked when leaving the player; YES and NO name the dialog&apos;s buttons.</extracomment>
        <translation>คลิก &quot;ใช่&quot; เพื่อออกจากการเล่น หรือคลิก &quot;ไม่&quot; เพื่อยกเลิก</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>เพลย์ลิสต์</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>วันหมดอายุของเพลย์ลิสต์</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>ชื่อเพลย์ลิสต์</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>คะแนน</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <extracomment>Name of the watch-history list of a category column.</extracomment>
        <translation>ดูล่าสุด</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>โหลดใหม่</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>ลบออกจากรายการโปรด</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <extracomment>Title of the dialog that offers to continue a movie where it was left.</extracomment>
        <translation>เล่นต่อ</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>ต้องการเล่นต่อจากตำแหน่งล่าสุดหรือไม่</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <extracomment>Name of the continue-watching list of a category column.</extracomment>
        <translation>ดูต่อ</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>ค้นหาหมวดหมู่</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>ซีซัน</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>เลือกสีพื้นหลัง</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>เลือกสีคำบรรยาย</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>ซีรีส์</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <extracomment>Ordering option: alphabetical.</extracomment>
        <translation>เรียงจาก ก ถึง ฮ</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <extracomment>Ordering option: reverse alphabetical.</extracomment>
        <translation>เรียงจาก ฮ ถึง ก</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>การเรียงลำดับ</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>ต้องการหยุดเล่นหรือไม่</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>แก้ไขเพลย์ลิสต์</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <extracomment>Option: keep the default (ordering, stream format).</extracomment>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>พื้นหลังคำบรรยาย</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>สีคำบรรยาย</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>ขนาดคำบรรยาย</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <extracomment>Player panel title: choose the subtitle track.</extracomment>
        <translation>แทร็กคำบรรยาย</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>การตั้งค่าคำบรรยาย</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>รูปแบบเวลา</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <extracomment>Followed by the MAC address and the device key.</extracomment>
        <translation>หากต้องการเพิ่มหรือจัดการเพลย์ลิสต์ ให้ใช้ข้อมูลต่อไปนี้บนเว็บไซต์</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ตัวอย่างภาพยนตร์</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <extracomment>@version is replaced by the version number; keep it unchanged.</extracomment>
        <translation>เวอร์ชัน @version พร้อมให้ใช้งานแล้ว โปรดอัปเดตแอปของคุณ</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>อัปเดตเลย</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>มีเวอร์ชันใหม่พร้อมใช้งานแล้ว</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ดูเลย</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>ดูซีซันนี้</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
</context>
</TS>
